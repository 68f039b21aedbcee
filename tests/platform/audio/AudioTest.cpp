/*
 * Plays generated tones and checks what comes out of the mixer or how far a source says it has
 * played. The tests of Heard switch the engine to loopback output, render a few frames and compare
 * the loudness of the left and right ear. The tests of Unheard keep the default settings and look
 * at play times and loading errors instead.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "support/EngineTest.h"

namespace Platform {
namespace {

constexpr float Silent = 1e-4f;

// A sine of 440 Hz at about a quarter of the 16-bit range, so that one and a half of them added up
// (a peak of 12000) still stay clear of clipping.
Asset<AudioClip> Tone(float seconds) {
    auto clip = std::make_shared<AudioClip>();
    for (int i = 0; i < seconds * clip->SampleRate; ++i) {
        clip->Samples.push_back(static_cast<std::int16_t>(8000 * std::sin(2 * Pi * 440 * i / clip->SampleRate)));
    }
    return Asset<AudioClip>(clip);
}

// Without a position the source is not spatial and sounds the same wherever it stands.
AudioSource& AddSource(float seconds, std::optional<Vec3> at = {}) {
    AudioSource& source = SceneObject::Create("Speaker").Add<AudioSource>();
    source.Clip = Tone(seconds);
    source.Spatial = at.has_value();
    source.Object().SetPosition(at.value_or(Zero));
    return source;
}

/// Seeks in the middle of a frame, as the game would.
class Skipper final : public Component {
    void OnStart() override { Get<AudioSource>()->Seek(Infinity); }
};

class Heard : public EngineTest {
protected:
    Heard() {
        Settings.Sound = SoundOutput::Loopback;
        // The output is chosen when the engine starts, hence the restart after the setting.
        Restart();
    }

    /// The loudness of each ear, once changes have settled.
    Vec2 Listen() {
        Frames(4);
        // Throws away what was rendered while the changes settled, so that the mean below covers
        // just the next four frames.
        Audio::Current().TakeRendered();
        Frames(4);
        const std::vector<Vec2> samples = Audio::Current().TakeRendered();
        Vec2 sum;
        for (const Vec2& sample : samples) sum += sample * sample;
        // Root mean square per ear. Were nothing rendered, 0 / 0 would give NaN, which fails the
        // comparisons instead of passing for silence.
        return glm::sqrt(sum / static_cast<float>(samples.size()));
    }
};

TEST_F(Heard, FromItsSideQuieterFarAwayAndNotBeyondItsRange) {
    SceneObject& ears = SceneObject::Create("Ears").Add<AudioListener>().Object();
    AudioSource& source = AddSource(5, Right * 4.f);
    source.Play();
    const Vec2 near = Listen();
    // x is the left ear and y the right one. Turning the listener by 180 degrees below must swap
    // them.
    EXPECT_GT(near.y, 2 * near.x);

    ears.SetEuler({0, 180, 0});
    const Vec2 turned = Listen();
    EXPECT_GT(turned.x, 2 * turned.y);

    source.Object().SetPosition(Right * 30.f);
    const Vec2 far = Listen();
    EXPECT_TRUE(far.x > Silent && far.x < turned.x / 5) << far.x;
    source.Object().SetPosition(Right * 61.f);
    EXPECT_LT(Length(Listen()), Silent);
}

TEST_F(Heard, GroupsScaleOneShotsOverlapAndPauseOrDisablingSilences) {
    AudioSource& source = AddSource(5);
    source.Group = "Music";
    source.PlayOnce(source.Clip);
    const float one = Listen().x;
    source.Stop();
    source.PlayOnce(source.Clip);
    source.PlayOnce(source.Clip, 0.5f);
    // Both shots start in the same frame and in phase, so amplitudes add: 1 + 0.5 = 1.5. Unrelated
    // sounds would give only about 1.12.
    EXPECT_NEAR(Listen().x / one, 1.5f, 0.05f);
    Audio::SetGroupVolume("Music", 0.5f);
    // The group halves the sum that is already playing: 1.5 * 0.5 = 0.75.
    EXPECT_NEAR(Listen().x / one, 0.75f, 0.05f);

    source.Pause();
    EXPECT_LT(Listen().x, Silent);
    source.Resume();
    EXPECT_GT(Listen().x, one / 2);
    source.Object().SetActive(false);
    EXPECT_LT(Listen().x, Silent);
}

TEST_F(Heard, NotAgainAfterASeekToTheEndButAfterAPauseOfNothing) {
    AudioSource& source = AddSource(5);
    source.Object().Add<Skipper>();
    source.Play();
    // Play came before the component's start, which then seeks past the end. The source must not
    // begin anew.
    EXPECT_LT(Listen().x, Silent);

    // Nothing is playing here, so this pause must not hold back the shot that follows.
    source.Pause();
    source.PlayOnce(source.Clip);
    EXPECT_GT(Listen().x, Silent);
}

TEST_F(Heard, VoicesGoToPriorityThenToTheNearest) {
    for (int i = 0; i < Audio::VoiceCount; ++i) AddSource(2, Left * 20.f).Play();
    const Vec2 crowd = Listen();
    // How the balance of the ears has shifted against the crowd alone. Exactly 1 means that the
    // late source got no voice.
    const auto rightOverLeft = [&] {
        const Vec2 heard = Listen();
        return (heard.y / heard.x) / (crowd.y / crowd.x);
    };
    AudioSource& late = AddSource(2, Right * 21.f);
    late.Play();
    // At 21 m it is farther away than the crowd at 20 m, and the voices are all taken.
    EXPECT_NEAR(rightOverLeft(), 1, 0.001f);
    late.Priority = 1;
    EXPECT_GT(std::abs(rightOverLeft() - 1), 0.01f);
    late.Priority = 0;
    late.Object().SetPosition(Right * 3.f);
    EXPECT_GT(std::abs(rightOverLeft() - 1), 0.01f);
}

using Unheard = EngineTest;

TEST_F(Unheard, ClipTimesRunOnRealTimeWithoutADevice) {
    Time::SetScale(0);
    AudioSource& source = AddSource(2);
    source.Pitch = 2;
    source.Seek(0.5f);
    source.PlayAfter(0.25f);
    Play(0.5);
    // After the delay 0.25 s remain, which at double pitch are 0.5 s of the clip: 0.5 + 0.5 = 1.
    EXPECT_NEAR(source.PlayTime(), 1, 1e-3);

    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    Play(3);
    source.Play();
    source.Loop = true;
    Play(0.75);
    // The 3 s of pause do not count. 1 + 0.75 * 2 = 2.5 wraps round the 2 s clip to 0.5.
    EXPECT_NEAR(source.PlayTime(), 0.5f, 1e-3);

    source.Loop = false;
    // From 0.5 the remaining 1.5 s of the clip last 0.75 s, so it still plays after 0.7 s and has
    // ended after 0.8 s.
    Play(0.7);
    EXPECT_TRUE(source.IsPlaying());
    Play(0.1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Unheard, ADamagedSoundIsAnErrorThatNamesTheFile) {
    const std::string whole = Content::Current().Require("Click", AudioClip::Endings).ReadBytes();
    // The whole file must load first, so that the failure of its first half can be put down to the
    // cut.
    EXPECT_GT(Content::Load<AudioClip>("Click")->Length(), 0);
    WriteContent({{"Cut.wav", std::string_view(whole).substr(0, whole.size() / 2)}, {"Noise.wav", "RIFF, or so"}});
    EXPECT_THAT([] { Content::Load<AudioClip>("Cut"); }, Raises("Cut.wav"));
    EXPECT_THAT([] { Content::Load<AudioClip>("Noise"); }, Raises("Noise.wav"));
}

}  // namespace
}  // namespace Platform
