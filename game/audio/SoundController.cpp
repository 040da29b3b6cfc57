/*
 * Turns game events into playing voices. PlayPianoKey picks the next melody note, and PlayEffect
 * serves notes and effects alike: it settles the pitch, has the clips uploaded, looks one up in
 * audioDic and starts it on an idle or new source. Awake has to run first, since it starts the
 * synthesis, reads the stored volumes and loads the melodies that ResetMusic chooses from at a run
 * start.
 */
#include "game/audio/SoundController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/audio/SoundClips.h"
#include "game/audio/StaveController.h"
#include "game/core/ABTest.h"
#include "game/core/ConstantVar.h"
#include "game/core/GameController.h"
#include "game/core/Messenger.h"
#include "game/core/PlayerPrefsManger.h"
#include "game/core/Prefs.h"
#include "game/data/DataManager.h"
#include "game/services/FlurryManager.h"

namespace {

// n mod m in 0..m-1 for any n (a damaged stored level may be zero or negative).
int PositiveModulo(int n, int m) {
    // C++ gives the remainder the sign of n, so level 0 (n = -1) over 100 rows gives -1 here, and
    // adding m makes it 99.
    int r = n % m;
    return r < 0 ? r + m : r;
}

}  // namespace

std::vector<int> SoundController::BuiltInMusic() {
    return {1, 1, 5, 5, 6, 6, 5, 4, 4, 3, 3, 2, 2, 1, 5, 5, 4, 4, 3, 3, 2,
            5, 5, 4, 4, 3, 3, 2, 1, 1, 5, 5, 6, 6, 5, 4, 4, 3, 3, 2, 2, 1};
}

float SoundController::StoredVolume(std::string_view key) {
    // A hand-edited store may hold any float; a volume is 0 to 1, and one that is not a number is full.
    const float stored = Prefs::GetFloat(key, 1.0f);
    // NaN is tested first because clamp would pass it through; it also never equals itself, so the
    // check below warns about it too.
    const float volume = std::isnan(stored) ? 1.0f : std::clamp(stored, 0.0f, 1.0f);
    if (!(volume == stored))
        engine::Log::Warning("SoundController: stored " + std::string(key) + " " + std::to_string(stored) +
                             " is outside 0..1; reading " + std::to_string(volume));
    return volume;
}

void SoundController::Awake() {
    MSingleton<SoundController>::Awake();
    engine::AudioDevice* device = scene().services().audio;
    if (device && audioClipArray.empty() && pianoAudiolClips.empty()) {
        synthesis_ = StartSoundSynthesis(!device->NeedsSamples());  // taken before the first sound
    } else {
        FillClipTable();
    }
    volumeBg = StoredVolume(PlayerPrefs_VolumeBg);
    volumeEffect = StoredVolume(PlayerPrefs_VolumeEffect);
    Messenger::AddListener(ConstantVar::Messenger_StartGame, this, &SoundController::ResetMusic);
    for (int id = 1; id <= MusicCount; ++id) musicArrList.push_back(DataManager::GetMusicNotesByID(id));
}

void SoundController::Update() {
    if (synthesis_.Ready()) TakeSynthesisedClips();
}

void SoundController::TakeSynthesisedClips() {
    engine::AudioDevice* device = scene().services().audio;
    // Pending() turns false after the upload, so PlayEffect can call this before every sound and
    // only the first call does the work.
    if (!synthesis_.Pending() || !device) return;
    SoundClips clips = synthesis_.Upload(*device);
    audioClipArray = clips.effects;
    pianoAudiolClips = clips.piano;
    FillClipTable();
}

void SoundController::FillClipTable() {
    for (size_t k = 0; k < audioClipArray.size(); ++k)
        audioDic[static_cast<SoundsType>(k)] = audioClipArray[k];
    // Piano keys follow straight on the effects, so eight effects put note 1 at key 8, piano_01;
    // another effect count would shift the notes away from the keys PlayPianoKey asks for.
    for (size_t i = 0; i < pianoAudiolClips.size(); ++i)
        audioDic[static_cast<SoundsType>(audioClipArray.size() + i)] = pianoAudiolClips[i];
}

void SoundController::OnDestroy() {
    Messenger::RemoveListener(ConstantVar::Messenger_StartGame, this, &SoundController::ResetMusic);
}

void SoundController::ResetMusic() {
    currIndex = 0;
    int index = 0;
    if (GameController::CurrGameType() != GameType::Endless) {
        int rows = ABTest::GetCurrABTypeStr() == "A" ? DataManager::GetStageStoryCount()
                                                     : DataManager::GetStageStoryNewCount();
        // Levels count from 1 and melodies from 0: with 50 rows, level 50 gives index 49 and level
        // 51 starts again at 0.
        index = rows > 0 ? PositiveModulo(PlayerPrefsManger::CURRLEVEL() - 1, rows) : 0;
    }
    // A melody the table does not have (or an empty one) would leave nothing to play: the run keeps the
    // melody it had, and says so.
    if (index < static_cast<int>(musicArrList.size()) && !musicArrList[static_cast<size_t>(index)].empty()) {
        currMusic = musicArrList[static_cast<size_t>(index)];
    } else {
        engine::Log::Warning("SoundController: no notes for melody " + std::to_string(index + 1) +
                             "; the previous melody plays on");
    }
    Messenger::Broadcast(ConstantVar::Messenger_ChangeMusic, DataManager::GetMusicNameByID(index + 1));
}

void SoundController::PlayPianoKey(PianoType /*pianoType*/) {
    float now = time().unscaledTime;
    if (std::abs(now - lastPlayTime) <= PianoKeyInterval) return;
    // Only accepted hits move the mark: of hits at 0, 0.06 and 0.12 s, the second is dropped and
    // the third plays.
    lastPlayTime = now;
    if (currMusic.empty()) return;
    if (currIndex >= static_cast<int>(currMusic.size())) currIndex = 0;
    int note = currMusic[static_cast<size_t>(currIndex)];
    currIndex = (currIndex + 1) % static_cast<int>(currMusic.size());
    if (note >= 1 && note <= 7) PlayEffect(static_cast<SoundsType>(7 + note), false, 1.0f);
    // A rest moves the stave on too.
    if (StaveController* stave = StaveController::InstanceOrNull()) stave->MoveCylinders();
}

void SoundController::PlayEffect(SoundsType type, bool isLoop, float pitch) {
    // Break_Break sounds in a row climb in pitch, 1.0, 1.06, 1.12, whatever pitch the caller
    // passes. Any other sound that gets through starts the climb over, but a bounce dropped by the
    // interval returns before the reset.
    if (type == SoundsType::Break_Break) {
        pitch = m_pitch;
        m_pitch += BreakPitchStep;
    } else {
        if (type == SoundsType::Drop_Leaf) {
            if (time().time - lastPlayDropEffectTime < DropEffectInterval) return;
            lastPlayDropEffectTime = time().time;
        }
        m_pitch = 1.0f;
    }
    TakeSynthesisedClips();
    engine::AudioSource* source = IdleSource();
    if (!source) source = AddSource();
    auto clip = audioDic.find(type);
    // find leaves the map as it is for an unknown type, and the empty handle replaces the clip a
    // reused source still holds.
    source->clip = clip != audioDic.end() ? clip->second : engine::ClipHandle{};
    source->loop = isLoop;
    source->volume = volumeEffect;
    source->pitch = pitch;
    source->Play();
}

engine::AudioSource* SoundController::IdleSource() {
    for (const auto& source : audioSourceEffectList) {
        if (source && !source->isPlaying()) return source.get();
    }
    return nullptr;
}

engine::AudioSource* SoundController::AddSource() {
    auto* source = gameObject()->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    audioSourceEffectList.emplace_back(source);
    return source;
}

void SoundController::AdjustBg(float v) {
    volumeBg = v;
    Prefs::SetFloat(PlayerPrefs_VolumeBg, v);
}

void SoundController::AdjustEffect(float v) {
    // Sources already playing change at once; the ones started later read volumeEffect.
    for (const auto& source : audioSourceEffectList) {
        if (source) source->volume = v;
    }
    volumeEffect = v;
    Prefs::SetFloat(PlayerPrefs_VolumeEffect, v);
}

void SoundController::ClickSoundOnOffBtn() {
    // The switch goes by volumeBg alone and sets both volumes to 0 or 1, so a level such as 0.4 is
    // not restored: it goes to 0, then to 1.
    float v = volumeBg > 0.0f ? 0.0f : 1.0f;
    AdjustBg(v);
    AdjustEffect(v);
    FlurryManager::RecordFlurry(FlurryManager::Event_UI::Button_Clicks, v > 0.0f ? "Sound_On" : "Sound_Off");
}
