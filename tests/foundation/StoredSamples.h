/*
 * Gives the serializer tests their sample types. Each record lists its stored fields in
 * DescribeStored, and RegisterSamples ties types to the names written as $type, so it must run
 * before they are used.
 */
#pragma once

#include "foundation/serialization/KorvaSerializier.h"

/// One type of each shape that is saved or read from content.
namespace Game::Samples {

enum class Death { Fall, Water };

struct Progress {
    bool IsDone = false;
    int Counter = 0;
    int Target = 0;

    static void DescribeStored(auto& fields) {
        // The stored names, spelling included, are part of the expected texts and are independent
        // of the member names.
        fields.Add("isDone", &Progress::IsDone);
        fields.Add("achiveCounter", &Progress::Counter);
        fields.Add("achiveTarget", &Progress::Target);
    }
};

struct Outfit {
    OrderedMap<std::string, int> Weapons;
    OrderedMap<std::string, int> Skin;
    std::array<int, 3> Powers{};

    static void DescribeStored(auto& fields) {
        fields.Add("Weapons", &Outfit::Weapons);
        fields.Add("Skin", &Outfit::Skin);
        fields.Add("Powers", &Outfit::Powers);
    }
};

struct Stop : Record {
    Vec3 Point;
    // Plain pointers let stops share a target or form rings, and they own nothing.
    std::vector<Stop*> Links;

    static void DescribeStored(auto& fields) {
        fields.Add("Point", &Stop::Point);
        fields.Add("Links", &Stop::Links);
    }
};

struct Depot : Stop {
    Death Risk = Death::Fall;

    static void DescribeStored(auto& fields) {
        // Calling the base first keeps Point and Links ahead of Risk in the text.
        Stop::DescribeStored(fields);
        fields.Add("Risk", &Depot::Risk);
    }
};

using Route = std::vector<Stop*>;

inline void RegisterSamples() {
    KorvaSerializier::Register<Death>("SuicideAchievment+DethType");
    KorvaSerializier::Register<Progress>("Achievement+SaveLoadAchievmentStruct");
    KorvaSerializier::Register<Outfit>("Sample.Outfit");
    // Stop itself has no name here; it is written without $type where a Stop is declared.
    KorvaSerializier::Register<Depot>("Sample.Depot");
    KorvaSerializier::Register<Route>("Sample.Stop[]");
}

}  // namespace Game::Samples
