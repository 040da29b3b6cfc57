#pragma once
// SoundController: plays every sound of the game: the effects of bounces, passes, smashes, death, the win
// and buttons, and the level's melody one note per piano key the ball lands on, so the bounces perform the
// tune. It keeps the two volumes and the sound switch in the settings, and a pool of players that only
// grows while every player is busy.
#include <map>
#include <string_view>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Ref.h"
#include "game/audio/PianoType.h"
#include "game/audio/SoundClips.h"
#include "game/audio/SoundsType.h"
#include "game/core/Singletons.h"

namespace engine {
class AudioSource;
}

class SoundController : public MSingleton<SoundController> {
    ENGINE_COMPONENT(SoundController)

public:
    static constexpr const char* PlayerPrefs_VolumeBg = "PlayerPrefs_VolumeBg";
    static constexpr const char* PlayerPrefs_VolumeEffect = "PlayerPrefs_VolumeEffect";
    static constexpr int MusicCount = 100;
    static constexpr float PianoKeyInterval = 0.1f;    // unscaled seconds: key hits closer than this are one
    static constexpr float DropEffectInterval = 0.2f;  // game seconds between two bounce sounds
    static constexpr float BreakPitchStep = 0.06f;

    // Scene data: the effect clips by SoundsType (0 to 7) and the seven piano notes. Left empty, they are
    // synthesised (on worker threads where there are threads) from the moment the controller comes up, or
    // made as silence of their lengths for a device that only times its voices, and uploaded to the
    // scene's audio device before its first sound.
    std::vector<engine::ClipHandle> audioClipArray;
    std::vector<engine::ClipHandle> pianoAudiolClips;

    std::map<SoundsType, engine::ClipHandle> audioDic;
    std::vector<engine::Ref<engine::AudioSource>> audioSourceEffectList;
    float volumeBg = 1.0f;
    float volumeEffect = 1.0f;
    std::vector<std::vector<int>> musicArrList;
    std::vector<int> currMusic = BuiltInMusic();
    int currIndex = 0;
    float lastPlayTime = -10.0f;
    float lastPlayDropEffectTime = -10.0f;
    float m_pitch = 1.0f;

    void Awake() override;
    // Uploads the synthesised clips as soon as the worker has them, so the first sound never waits.
    void Update() override;
    void OnDestroy() override;
    // Has the clips on the device now (waiting for the synthesis if it still works), as the first sound
    // would: for a measure of the whole start.
    void TakeClipsNow() { TakeSynthesisedClips(); }

    void PlayEffect(SoundsType type, bool isLoop = false, float pitch = 1.0f);
    void PlayPianoKey(PianoType pianoType);
    void ResetMusic();
    void AdjustBg(float v);
    void AdjustEffect(float v);
    void ClickSoundOnOffBtn();
    bool IsSoundOn() const { return volumeBg > 0.0f; }
    // There is no background music.
    void PlayBg(SoundsType) {}

    // The melody played before the first run picks one: 42 notes.
    static std::vector<int> BuiltInMusic();

private:
    // The stored volume under `key`, kept to 0..1 (with a warning when the store holds another value).
    static float StoredVolume(std::string_view key);
    // Uploads the synthesised clips, if they are still to come, and fills audioDic from the two arrays.
    void TakeSynthesisedClips();
    void FillClipTable();
    engine::AudioSource* IdleSource();
    engine::AudioSource* AddSource();

    SoundSynthesis synthesis_;
};
