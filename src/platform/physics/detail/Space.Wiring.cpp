/*
 * Ties axles and links to bodies and keeps both sides in agreement: the body lists what acts on
 * it, and the axle or link points back. Adding only raises a flag; the next Sync has Rewire work
 * out the ties anew, and the setters change those that differ.
 */
#include "platform/physics/detail/Space.h"

// Which bodies the wheels and the joints act on.
namespace Platform::Dynamics {

void Space::Add(Axle& axle) {
    axles.Add(axle);
    rewired = true;
}

void Space::Remove(Axle& axle) {
    SetHolder(axle, nullptr);
    axles.Remove(axle);
}

void Space::Add(Link& link) {
    links.Add(link);
    rewired = true;
}

void Space::Remove(Link& link) {
    SetBodies(link, nullptr, nullptr);
    links.Remove(link);
}

void Space::Rewire() {
    for (Axle* axle : axles) SetHolder(*axle, NearestBody(axle->Owner->Object()));
    for (Link* link : links) {
        const Ref<RigidBody> own = link->Owner->Get<RigidBody>(), connected = link->FindConnected();
        // A handle that was set but no longer finds its body unties the link. One that was never
        // set leaves second null, with the first body still joined.
        const bool lost = !link->Owner->Connected && link->Owner->Connected.GetHandle() != Handle();
        if (lost || !own || own == connected || !own->body->IsLive || (connected && !connected->body->IsLive)) {
            SetBodies(*link, nullptr, nullptr);
        } else {
            SetBodies(*link, own->body.get(), connected ? connected->body.get() : nullptr);
        }
    }
}

void Space::SetHolder(Axle& axle, Body* holder) {
    // A rewiring that finds the same body must leave spring, spin and slip as they are, so they
    // are reset only on a real change.
    if (axle.Holder == holder) return;
    if (axle.Holder) std::erase(axle.Holder->Axles, &axle);
    if (holder) holder->Axles.push_back(&axle);
    Wake(axle.Holder);
    Wake(holder);
    axle.Holder = holder;
    axle.Ground.reset();
    axle.Spring = axle.Stop = axle.Spin = 0;
    axle.Tyre = axle.Slip = {};
    axle.HasRolled = false;
}

void Space::SetBodies(Link& link, Body* first, Body* second) {
    if (link.First == first && link.Second == second) return;
    for (Body* old : {link.First, link.Second}) {
        if (!old) continue;
        std::erase(old->Links, &link);
        NoteReshaped(*old);
    }
    link.First = first;
    link.Second = second;
    link.Rows = {};
    for (Body* joined : {first, second}) {
        if (!joined) continue;
        joined->Links.push_back(&link);
        NoteReshaped(*joined);
    }
}

}  // namespace Platform::Dynamics
