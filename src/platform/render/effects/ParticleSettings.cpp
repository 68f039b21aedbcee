/*
 * Reads and writes a burst as a pair of time and count, and lists the trail's fields for the
 * scene's data.
 */
#include "platform/render/effects/ParticleSettings.h"

namespace Platform {

void Codec<ParticleBurst>::Read(ParticleBurst& value, const Data& data, const ReadContext& context) {
    if (!data.IsList() || data.AsList().size() != 2) data.Reject("[time, count]");
    value.Time = data.AsList()[0].AsFloat();
    // The count follows the rules of an interval, so [0.5, [10, 20]] is a valid burst.
    Codec<Interval>::Read(value.Count, data.AsList()[1], context);
}

Data Codec<ParticleBurst>::Write(const ParticleBurst& value) {
    return Data::List{value.Time, Codec<Interval>::Write(value.Count)};
}

void ParticleTrail::Describe(Fields<ParticleTrail>& fields) {
    DescribeFor(fields);
    fields.Add("LifeShare", &ParticleTrail::LifeShare);
}

}  // namespace Platform
