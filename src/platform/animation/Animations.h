#pragma once

#include "platform/core/Sole.h"
#include "platform/scene/Component.h"
#include "platform/scene/Service.h"

namespace Platform {

class Animator;
class Cape;

/// Runs the live animators and capes. It comes before physics in a step, and before layout and drawing in a frame.
class Animations final : public Sole<Animations>, public Service {
public:
    void Simulate() override;
    void Animate() override;
    void Settle() override;

private:
    friend class Animator;
    friend class Cape;

    /// Components may come and go while it is walked.
    template <class T>
    class LiveList {
    public:
        void Add(T& component) { entries.push_back(&component); }
        void Remove(T& component) { std::ranges::replace(entries, &component, nullptr); }

        template <class Visit>
        void ForEach(Visit visit) {
            std::erase(entries, nullptr);
            for (size_t i = 0; i < entries.size(); ++i) {
                if (T* component = entries[i]) Guarded(component, [&] { visit(*component); });
            }
        }

    private:
        std::vector<T*> entries;
    };

    template <class Hook>
    static void HandOut(std::vector<Ref<Hook>> Animator::*list);

    LiveList<Animator> animators;
    LiveList<Cape> capes;
};

void RegisterAnimationTypes();

}  // namespace Platform
