/*
 * Supplies the names by which messages, tags, pools, stored values and resources are looked up, so
 * both sides of a lookup share one spelling. The bus compares the text of a name, not its address.
 * The constexpr names are fixed at compile time, while the std::string paths are inline variables
 * with one copy across the program, so a write in one place is seen by every later reader.
 * GameController::Start may replace three of them before it broadcasts the first run, and
 * ResetResourcePaths undoes such writes. Folder names end in a slash, so they join by plain
 * concatenation.
 */
#pragma once
// ConstantVar: the game's names in one place: bus messages, object tags, pool names, persisted keys and
// resource paths. Each message constant holds its own name. The resource path roots are writable: the
// theme and the game controller set them once at start, before the first tower is built.
#include <array>
#include <string>

// The constexpr names can be used at any moment, even while other statics are being initialised;
// the std::string paths may only be read once their own initialisation has run.
struct ConstantVar {
    // Bus messages.
    static constexpr const char* Messenger_StartGame = "Messenger_StartGame";
    // GameController listens with a handler that takes no arguments, so a broadcast with an
    // argument throws BroadcastException while it is registered.
    static constexpr const char* Messenger_GameFail = "Messenger_GameFail";
    // GameController answers by ending play, sending Messenger_CheckBallSkin and only then raising
    // the stored level. A listener that reads the level therefore sees the old one if it
    // registered before GameController and the new one if it registered after.
    static constexpr const char* Messenger_GameSuccess = "Messenger_GameSuccess";
    // Puts the run back in play and records the level of the revive, which GetIsHasSurvive later
    // compares with the current level.
    static constexpr const char* Messenger_Revive = "Messenger_Revive";
    static constexpr const char* Messenger_PassPlatform = "Messenger_PassPlatform";
    static constexpr const char* Messenger_PassPlatform_Shock = "Messenger_PassPlatform_Shock";
    static constexpr const char* Messenger_BallHitCollider = "Messenger_BallHitCollider";
    static constexpr const char* Messenger_BallHitPlatform = "Messenger_BallHitPlatform";
    static constexpr const char* Messenger_ShowContinueTip = "Messenger_ShowContinueTip";
    static constexpr const char* Messenger_ShowMotivateTip = "Messenger_ShowMotivateTip";
    static constexpr const char* Messenger_TurnCylinder = "Messenger_TurnCylinder";
    // Carries one GameType. The bus matches the exact type, so sending its number as an int throws
    // while GameController listens.
    static constexpr const char* Messenger_ChangeGameType = "Messenger_ChangeGameType";
    static constexpr const char* Messenger_OnValueChanged = "Messenger_OnValueChanged";
    static constexpr const char* Messenger_ChangeMusic = "Messenger_ChangeMusic";
    static constexpr const char* Messenger_ClickUIMask = "Messenger_ClickUIMask";
    static constexpr const char* Messenger_OpenBallSkins = "Messenger_OpenBallSkins";
    static constexpr const char* Messenger_OpenBallState = "Messenger_OpenBallState";
    static constexpr const char* Messenger_InitBallState = "Messenger_InitBallState";
    static constexpr const char* Messenger_HideWindow = "Messenger_HideWindow";
    static constexpr const char* Messenger_HideQueue = "Messenger_HideQueue";
    static constexpr const char* Messenger_OpenRateUI = "Messenger_OpenRateUI";
    static constexpr const char* Messenger_ClickRateBtn = "Messenger_ClickRateBtn";
    static constexpr const char* Messenger_OpenTransitionUI = "Messenger_OpenTransitionUI";
    static constexpr const char* Messenger_DoBetweenTransitionUI = "Messenger_DoBetweenTransitionUI";
    static constexpr const char* Messenger_CloseInterstitialAd = "Messenger_CloseInterstitialAd";
    static constexpr const char* Messenger_AdsSkip = "Messenger_AdsSkip";
    // Carries a BallSkin::Enum_Condition and an int whose meaning follows from the condition: the
    // level just passed, or the new best score of the story or the endless mode.
    static constexpr const char* Messenger_CheckBallSkin = "Messenger_CheckBallSkin";
    static constexpr const char* Messenger_BallSkinDataChange = "Messenger_BallSkinDataChange";
    static constexpr const char* Messenger_GetNewBall = "Messenger_GetNewBall";
    static constexpr const char* Messenger_ChangeSelectBall = "Messenger_ChangeSelectBall";
    static constexpr const char* Messenger_RotateCW = "Messenger_RotateCW";
    static constexpr const char* Messenger_RotateCCW = "Messenger_RotateCCW";
    static constexpr const char* Messenger_GetButtonUp = "Messenger_GetButtonUp";

    // Object tags.
    static constexpr const char* Tag_Normal = "Normal";
    static constexpr const char* Tag_Fail = "Fail";
    static constexpr const char* Tag_Success = "Success";
    static constexpr const char* Tag_Ball = "Ball";
    static constexpr const char* Tag_AccProp = "AccProp";
    // Begins with the text of Tag_Fail, so the two need a whole-string comparison; a prefix test
    // for "Fail" matches both.
    static constexpr const char* Tag_FailHigh = "FailHigh";

    // Pools.
    static constexpr const char* Pool_Platform = "Pool_Platform";
    static constexpr const char* Pool_UI = "Pool_UI";
    static constexpr const char* Pool_Particle = "Pool_Particle";
    static constexpr const char* Pool_Note = "Pool_Note";
    static constexpr const char* Pool_Prop = "Pool_Prop";

    // Persisted keys of the player's progress.
    static constexpr const char* PlayerPrefs_CurrLevel = "PlayerPrefs_CurrLevel";
    // The stored text lacks the word Story that the constant's name has. Changing it to match
    // would leave scores already saved under this key unread.
    static constexpr const char* PlayerPrefs_StoryBestScore = "PlayerPrefs_BestScore";
    static constexpr const char* PlayerPrefs_EndlessBestScore = "PlayerPrefs_EndlessBestScore";
    // Holds the GameType as its number, 0 for Story and 1 for Endless, so renumbering the enum
    // would change the meaning of saved settings.
    static constexpr const char* PlayerPrefs_CurrGameType = "PlayerPrefs_CurrGameType";
    // Reads as -1 while nothing is stored.
    static constexpr const char* PlayerPrefs_CurrBallID = "PlayerPrefs_CurrBallID";
    // A prefix, not a whole key: the skin's id is appended, so skin 7 is stored under
    // "PlayerPrefs_BallData7".
    static constexpr const char* PlayerPrefs_BallData = "PlayerPrefs_BallData";
    static constexpr const char* PlayerPrefs_LastDateTime = "PlayerPrefs_LastDateTime";
    static constexpr const char* PlayerPrefs_Flurry_IsNewUser = "PlayerPrefs_Flurry_IsNewUser";

    // Puts the resource paths below back to their launch values (ResetProcessState does, for a new game).
    static void ResetResourcePaths();

    // Resource path roots, written once at start (see the theme and the game controller).
    static inline std::string ResourcePath_Platform = "Platforms/_0Platform_Glow/";
    // GameController::Start replaces this root on device tiers 2 and 3, so a path built from it
    // earlier would point to the tier 1 folder.
    static inline std::string ResourcePath_New_Platform = "Platforms/Platform_AsQV_Neon_190202/";
    // Names one resource and not a folder, hence no slash at the end. Tiers 2 and 3 use the same
    // name with a 1 appended.
    static inline std::string ResourcePath_TriggerPlatform = "Platforms/TempPlatforms/triggerplatform";

    // Effect paths; the theme overwrites the first four with its own.
    static inline std::string ResourcePath_Particle_BreakEffect = "PoolManager/0 Effect_Glow/BreakEffect";
    static inline std::string ResourcePath_Particle_SuperBreakEffect =
        "PoolManager/0 Effect_Glow/SuperBreakEffect";
    static inline std::string ResourcePath_Particle_PlatformEffect =
        "PoolManager/0 Effect_Glow/PlatformEffect";
    static inline std::string ResourcePath_Particle_ShockEffect =
        "PoolManager/2 Effect_BasketBall/ShockEffect";
    static inline std::string ResourcePath_Particle_GoalEffect = "PoolManager/2 Effect_BasketBall/GoalEffect";
    // The theme's own drop effect, which plays at every bounce instead of the colour set's (below); empty
    // for a theme that has none (the piano, whose five marks follow the colour sets).
    static inline std::string ResourcePath_Particle_DropEffect;
    // Indices run from 0 to 4 while the names run from 01 to 05, so entry 2 is DropEffect_New_03.
    // The size is part of the type: a sixth entry needs LaunchPaths changed as well, because the
    // arrays are assigned whole.
    static inline std::array<std::string, 5> ResourcePath_Particle_DropEffectArr = {
        "PoolManager/5 Effect_Piano/DropEffect_New_01", "PoolManager/5 Effect_Piano/DropEffect_New_02",
        "PoolManager/5 Effect_Piano/DropEffect_New_03", "PoolManager/5 Effect_Piano/DropEffect_New_04",
        "PoolManager/5 Effect_Piano/DropEffect_New_05",
    };

    // Fixed paths.
    static constexpr const char* ResourcePath_UI_GoalLabel = "PoolManager/UI/GoalLabel";
    static constexpr const char* ResourcePath_UI_ShockEffect = "PoolManager/UI/ShockUIEffect";
    static constexpr const char* ResourcePath_UI_BallSkinsItem = "PoolManager/UI/BallSkinsItem";
    // A folder to which a name is appended, unlike the complete paths around it.
    static constexpr const char* ResourcePath_Ball = "Ball/";
    static constexpr const char* ResourcePath_AccProp = "PoolManager/Prop/AccProp";

    // Piece sub-folders under the piece root.
    static constexpr const char* ResourcePath_Platform_Start = "1begin/";
    // Joined to the launch root this gives "Platforms/_0Platform_Glow/2easy/". When the root is
    // replaced the sub-folder names stay, so a new root must offer the same folders.
    static constexpr const char* ResourcePath_Platform_Easy = "2easy/";
    static constexpr const char* ResourcePath_Platform_Normal = "3normal/";
    static constexpr const char* ResourcePath_Platform_Hard = "4hard/";
    static constexpr const char* ResourcePath_Platform_VeryHard = "5veryhard/";
    // The five special folders lie beside their plain counterparts, not inside them: the suffix
    // comes before the slash.
    static constexpr const char* ResourcePath_Platform_Start_Special = "1begin_special/";
    static constexpr const char* ResourcePath_Platform_Easy_Special = "2easy_special/";
    static constexpr const char* ResourcePath_Platform_Normal_Special = "3normal_special/";
    static constexpr const char* ResourcePath_Platform_Hard_Special = "4hard_special/";
    static constexpr const char* ResourcePath_Platform_VeryHard_Special = "5veryhard_special/";
    // Not to be confused with ResourcePath_Platform_Start, which is "1begin/".
    static constexpr const char* ResourcePath_Platform_First = "zStart/";
    static constexpr const char* ResourcePath_Platform_Last = "zSuccess/";
    static constexpr const char* ResourcePath_Platform_Cylinder = "zCylinder/";
    // Piece sub-folders under the new piece root: set 1 and set 2.
    static constexpr const char* ResourcePath_Platform_New_Start = "1/1/";
    // The second number rises from 1 for Start to 4 for Hard, and neither set has a VeryHard
    // folder. Under the launch root this one gives "Platforms/Platform_AsQV_Neon_190202/1/2/".
    static constexpr const char* ResourcePath_Platform_New_Easy = "1/2/";
    static constexpr const char* ResourcePath_Platform_New_Normal = "1/3/";
    static constexpr const char* ResourcePath_Platform_New_Hard = "1/4/";
    // The doubled New stands for set 2, so Hard is "2/4/" here and "1/4/" in set 1.
    static constexpr const char* ResourcePath_Platform_New_New_Start = "2/1/";
    static constexpr const char* ResourcePath_Platform_New_New_Easy = "2/2/";
    static constexpr const char* ResourcePath_Platform_New_New_Normal = "2/3/";
    static constexpr const char* ResourcePath_Platform_New_New_Hard = "2/4/";
};
