// The mark of a paused game: as the window or the page is left, the screen says "Paused" over the dimmed
// scene at once (the loops run no frame while paused, they only draw the last one again), and the mark goes
// as the player comes back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiRoot.h"
#include "game/ui/lang/Captions.h"
#include "game/ui/lang/Lang.h"
#include "ui_screens_game.h"
#include "ui_screens_scene.h"

namespace {

// The texts the UI draws now, back to front.
std::vector<std::string> DrawnTexts(engine::Scene& scene) {
    engine::UiDrawList list;
    scene.Find("UIRoot")->GetComponent<engine::UiRoot>()->BuildDrawList(list);
    std::vector<std::string> texts;
    for (const engine::UiTextRun& run : list.Texts()) texts.push_back(run.text);
    return texts;
}

TEST(PauseMark, LeavingTheGameMarksItPausedAtOnceAndComingBackClearsIt) {
    for (Language language : {Language::English, Language::Chinese}) {
        screens_test::InLanguage in(language);
        SCOPED_TRACE(Lang::Get(Captions::PausedTitle));
        screens_test::WholeGame g;
        g.Wait(1.0f);
        const std::vector<std::string> playing = DrawnTexts(g.scene);
        ASSERT_FALSE(playing.empty());
        EXPECT_EQ(std::count(playing.begin(), playing.end(), Lang::Get(Captions::PausedTitle)), 0);

        g.game.OnFocus(false);  // no frame runs after this: the next draw must show the mark
        const std::vector<std::string> paused = DrawnTexts(g.scene);
        ASSERT_GE(paused.size(), 2u);
        // Drawn last, over everything else the screen shows.
        EXPECT_EQ(paused[paused.size() - 2], Lang::Get(Captions::PausedTitle));
        EXPECT_EQ(paused.back(), Lang::Get(Captions::PausedHint));

        g.game.OnFocus(true);
        g.Frame();
        const std::vector<std::string> back = DrawnTexts(g.scene);
        EXPECT_EQ(std::count(back.begin(), back.end(), Lang::Get(Captions::PausedTitle)), 0);
    }
}

}  // namespace
