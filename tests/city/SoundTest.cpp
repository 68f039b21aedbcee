/*
 * Checks how loud sounds play, where, and for how long. Volumes set on SoundManager reach the
 * sources through their BaseSoundController and are saved across a relaunch, while
 * PointSoundManager plays clips by name or type on emitters taken from the pool. The tests build
 * small scenes from JSON and read the resulting AudioSource state.
 */
#include "city/audio/BaseSoundController.h"
#include "city/audio/PointSoundManager.h"
#include "city/audio/SoundManager.h"
#include "foundation/pool/PoolManager.h"
#include "platform/system/Preferences.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "support/GameTest.h"

namespace Game {
namespace {

using testing::ElementsAre;

class SoundTest : public GameTest {
protected:
    // The text passed in is the JSON of the controller's fields; the doubled braces are fmt's way
    // of writing single ones.
    AudioSource& BuildSource(std::string_view controller) {
        return Build(fmt::format(R"({{"AudioSource": {{}}, "BaseSoundController": {}}})", controller))
            .Require<AudioSource>();
    }

    // A multiset keeps a clip that plays twice and sorts the names, so expected lists must be
    // alphabetical.
    static std::multiset<std::string_view> ClipsPlayingAt(Vec3 position) {
        std::multiset<std::string_view> names;
        for (const Ref<AudioSource>& source : FindAllInScene<AudioSource>()) {
            if (source->IsPlaying() && source->Position() == position) names.insert(source->Clip.Name());
        }
        return names;
    }

    // The two step entries share a name and a type on purpose: a lookup by name gives the later
    // one, a lookup by type can give either. The middle entry has no name and is reached by type
    // alone.
    PointSoundManager& BuildPointSounds() {
        return Build(R"({"PoolManager": {}, "extends": "PointSounds", "PointSoundManager": {"Volume": 1, "AudioClips": [
            {"Name": "step", "Type": "hit", "Clip": "Footstep1"},
            {"Type": "Fail", "Clip": "Click"},
            {"Name": "step", "Type": "hit", "Clip": "Footstep2", "Volume": 0.5}]}})")
            .Require<PointSoundManager>();
    }
};

TEST_F(SoundTest, SourcesFollowTheirChannelAndAMuteIsNeverSaved) {
    KeepStore();
    StartProfile();
    const AudioSource& click = BuildSource("{}");
    const AudioSource& music = BuildSource(R"({"IsMusicPlayer": true})");
    const AudioSource& engine = BuildSource(R"({"IsInGameSound": true, "VolumeEffect": 0.5})");
    const auto volumes = [&] { return std::array{click.Volume, music.Volume, engine.Volume}; };

    SoundManager::Instance()->SetSoundValue(0.5f);
    // Only the sound channel was set. The click follows it at 0.5, the music stays at 1, and the
    // engine gets 0.5 * 0.5 = 0.25 through its VolumeEffect.
    EXPECT_THAT(volumes(), ElementsAre(0.5f, 1, 0.25f));
    music.Require<BaseSoundController>().SetMute(true);
    // Set while the music is muted: the source stays at 0, but the value is kept and appears once
    // the mute is lifted.
    SoundManager::Instance()->SetMusicValue(0.1f);
    SoundManager::Instance()->SetGameSoundMuted(true);
    EXPECT_THAT(volumes(), ElementsAre(0.5f, 0, 0));
    music.Require<BaseSoundController>().SetMute(false);
    EXPECT_EQ(music.Volume, 0.1f);

    LoadScene("Empty");
    // The controllers went with their scene, while the manager lives on; a listener left behind
    // would refer to a destroyed object.
    EXPECT_FALSE(SoundManager::Instance()->GameSoundChanged.HasListeners());
    Relaunch();
    EXPECT_EQ(Preferences::GetText("v1_3_SoundVolume"), R"({"$content":0.5,"$type":"System.Double"})");
    // The saved music volume is the 0.1 that was set, not the 0 heard during the mute. The type
    // tag is part of the stored format.
    EXPECT_EQ(Preferences::GetText("v1_3_MusicVolume"), R"({"$content":0.1,"$type":"System.Single"})");
    EXPECT_EQ(SoundManager::Instance()->GetSoundValue(), 0.5f);
}

TEST_F(SoundTest, TheToggleAndTheSliderOfAChannelAgree) {
    SoundManager::Instance()->SetMusicValue(0.8f);
    const AudioSource& music = BuildSource(R"({"IsMusicPlayer": true})");
    const SceneObject& screen = Build(R"({"LocalSoundManager": {},
        "/Slider": {"Slider": {"OnChange": "LocalSoundManager.SetMusicVolume"},
                    "SoundSliderController": {"SoundType": "Music"}},
        "/Toggle": {"Toggle": {"OnChange": "SoundButtonToggle.ToggleAction"},
                    "SoundButtonToggle": {"Type": "Music", "ValueSlider": "Slider"}}})");
    Slider& slider = *screen.GetInChildren<Slider>();
    Toggle& toggle = *screen.GetInChildren<Toggle>();
    const auto state = [&] { return std::tuple(toggle.IsOn(), slider.Value(), music.Volume); };
    Frames(1);
    EXPECT_EQ(state(), std::tuple(true, 0.8f, 0.8f));

    toggle.SetOn(false);
    EXPECT_EQ(state(), std::tuple(false, 0.f, 0.f));
    toggle.SetOn(true);
    // Switching on again gives 0.5, not the 0.8 from before the switch-off.
    EXPECT_EQ(state(), std::tuple(true, 0.5f, 0.5f));
    slider.SetValue(0);
    // Raising the slider from 0 switches the toggle back on and must keep 0.1, not jump to that
    // 0.5.
    slider.SetValue(0.1f);
    EXPECT_EQ(state(), std::tuple(true, 0.1f, 0.1f));
}

TEST_F(SoundTest, APointSoundHoldsAnEmitterForTheLengthOfItsClip) {
    PointSoundManager& sounds = BuildPointSounds();
    SoundManager::Instance()->SetSoundValue(0.8f);
    sounds.PlaySoundAtPoint({1, 2, 3}, "step");

    const Ref<AudioSource> emitter = FindInScene<AudioSource>();
    EXPECT_TRUE(emitter->IsPlaying());
    EXPECT_EQ(emitter->Clip.Name(), "Footstep2");
    // The channel's 0.8 times the 0.5 of the later step entry.
    EXPECT_EQ(emitter->Volume, 0.4f);
    EXPECT_EQ(emitter->Position(), Vec3(1, 2, 3));
    // Stops 0.04 s before the clip's end, and the next step goes 0.04 s past it, so the emitter's
    // return is pinned to the clip's length.
    Play(emitter->Clip->Length() - 0.04);
    EXPECT_EQ(PoolManager::Instance()->ItemInUseCount(), 1);
    Play(0.08);
    EXPECT_EQ(PoolManager::Instance()->ItemInUseCount(), 0);
}

TEST_F(SoundTest, AnAnimatorStatePlaysItsSoundWhereTheAnimatorStands) {
    // The graph must be written before the animator that names it is built.
    WriteContent({{"Noisy.animator.json", R"({"States": {"Noise": {"Behaviours": [
        {"type": "PlaySoundOnAnimation", "Sound": "Back"},
        {"type": "PlaySoundTypeOnAnimation", "SoundType": "Fail"}]}}})"}});
    BuildPointSounds();
    Build(R"({"position": [4, 0, 2], "Animator": {"Graph": "Noisy"}})");
    Frames();
    // No point sound is named Back, so that state behaviour plays the clip itself; Click comes
    // from the entry of type Fail.
    EXPECT_THAT(ClipsPlayingAt({4, 0, 2}), ElementsAre("Back", "Click"));
}

TEST_F(SoundTest, ASoundAtAPositionNeedsNoPoolAndLeavesNothingBehind) {
    const Asset<AudioClip> clip = Content::Load<AudioClip>("Confirm");
    SoundManager::PlaySoundAtPosition(clip, {1, 2, 3}, SoundManager::SoundType::Sound);
    Frames();
    EXPECT_THAT(ClipsPlayingAt({1, 2, 3}), testing::SizeIs(1));
    Play(clip->Length() + 0.05);
    EXPECT_FALSE(FindInScene<AudioSource>());
}

TEST_F(SoundTest, AKindPlaysEachOfItsClipsAndWhatIsMissingIsLogged) {
    // With no manager built yet, asking for the instance gives null and logs the first of the
    // errors expected below.
    EXPECT_FALSE(PointSoundManager::Instance());
    PointSoundManager& sounds = BuildPointSounds();
    sounds.PlaySoundAtPoint(Zero, TypeOfSound::Klaxon);
    sounds.PlaySoundAtPoint(Zero, "roar");
    // A null clip is ignored without an error: the list below has none for it.
    sounds.Play3DSoundOnPoint(Zero, nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("PointSoundManager is no initialized", "Wrong type", "Wrong sound name"));

    // No time passes between the plays, so all the emitters are still there to be read. Twenty
    // plays give both clips of the type ample chance to be picked.
    for (int i = 0; i < 20; ++i) sounds.PlaySoundAtPoint(Zero, TypeOfSound::hit);
    std::set<std::string_view> heard;
    for (const Ref<AudioSource>& emitter : FindAllInScene<AudioSource>()) heard.insert(emitter->Clip.Name());
    EXPECT_THAT(heard, ElementsAre("Footstep1", "Footstep2"));
}

}  // namespace
}  // namespace Game
