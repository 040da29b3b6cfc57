// The daily bonus in the whole game scene: who opens it and when, its tiles for each day of the cycle,
// paying once, and closing by tap, back key or Backspace.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/app/AppFrame.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/io/MemorySettingsStore.h"
#include "engine/io/Resources.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"
#include "game/core/ConstantVar.h"
#include "game/core/Messenger.h"
#include "game/scene/GameInstance.h"
#include "game/services/Host.h"
#include "game/skins/DialogDailyBonus.h"
#include "game/skins/brisel/UIManagerBase.h"
#include "game/ui/UIManager.h"
#include "game/ui/lang/Lang.h"

namespace {

constexpr int64_t kDay = 86400;
constexpr int64_t kToday = 1551787200;  // 2019-03-05 12:00 UTC

struct ClockHost : Host {
    int64_t now = kToday;
    int64_t GetServerTime() override { return now; }
};

struct Bonus : ::testing::Test {
    engine::MemorySettingsStore store;
    engine::Resources resources{std::string(RINGFALL_SOURCE_DIR) + "/assets"};
    engine::Input input;
    ClockHost host;
    std::unique_ptr<GameInstance> game;
    Language language = Language::English;

    // A launch on the stored progress: `collected` days of the cycle collected so far, the last one
    // `daysAgo` days before today (none collected: -1).
    void Launch(int collected, int daysAgo) {
        if (collected >= 0) {
            store.SetInt("BonusCount", collected);
            store.SetString("BonusTime", std::to_string(kToday - daysAgo * kDay));
        }
        Relaunch();
    }
    void Relaunch() {
        game.reset();
        GameServices services;
        services.resources = &resources;
        services.settings = &store;
        services.input = &input;
        services.host = &host;
        services.language = language;
        game = std::make_unique<GameInstance>(services);
        Frames(30);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::AppFrame::Run(game->scene(), 1.0f / 60.0f);
    }
    void Tap(const std::string& name) {
        input.Queue(engine::InputEvent::MakeTap(name));
        Frames(30);  // and the hide animation
    }
    void Key(engine::KeyCode key) {
        input.QueueKey(key, true);
        input.QueueKey(key, false);
        Frames(30);
    }
    DialogDailyBonus* Dialog() {
        auto* windows = Brisel::UIManagerBase::InstanceOrNull();
        return windows ? dynamic_cast<DialogDailyBonus*>(windows->TopDialog()) : nullptr;
    }
    // Each tile's look: 'y' collected, 'T' today, 't' to come.
    std::string Tiles() {
        std::string out;
        for (const auto& tile : Dialog()->buttonBonus) {
            const std::string& s = tile->gameObject()->GetComponent<engine::Sprite>()->spriteName;
            out += s == DialogDailyBonus::bgYesterday ? 'y' : s == DialogDailyBonus::bgToday ? 'T' : 't';
        }
        return out;
    }
    int Coins() { return store.GetInt("UserCoins", 0); }
};

TEST_F(Bonus, OpensAtTheFirstRunOfADayWithTodaysTileLit) {
    struct Case {
        const char* what;
        int collected, daysAgo;
        const char* tiles;
        int pays;
    };
    const Case cases[] = {
        {"a new player", -1, 0,
         "Tttttt"
         "t",
         100},
        {"the day after the first", 0, 1, "yTttttt", 125},
        {"the seventh day", 5, 1, "yyyyyyT", 300},
        {"the eighth day starts the cycle again", 6, 1,
         "Tttttt"
         "t",
         100},
        {"days missed still count on", 2, 4, "yyyTttt", 175},
    };
    for (const Case& c : cases) {
        store.DeleteAll();
        Launch(c.collected, c.daysAgo);
        ASSERT_TRUE(Dialog()) << c.what;
        EXPECT_EQ(Tiles(), c.tiles) << c.what;
        EXPECT_EQ(Dialog()->coinsLabel->text, "0") << c.what;
        const int today = Dialog()->bonusIndex;
        EXPECT_TRUE(Dialog()->lightArray[static_cast<size_t>(today)]->activeSelf()) << c.what;
        Tap(DialogDailyBonus::TileName(today));
        EXPECT_EQ(Coins(), c.pays) << c.what;
        EXPECT_FALSE(Dialog()) << c.what << ": the tap closes it";
        EXPECT_EQ(store.GetInt("BonusCount", -1), c.collected + 1) << c.what;
    }
}

// The card, in canvas units from the middle of the screen: its left, right, bottom and top edges.
struct Edges {
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
};
Edges CardEdges(const engine::Transform& card, const engine::Transform& canvas, engine::Vector2 size) {
    Edges e;
    for (float x : {-0.5f, 0.5f}) {
        for (float y : {-0.5f, 0.5f}) {
            const engine::Vector3 p =
                canvas.InverseTransformPoint(card.TransformPoint({x * size.x, y * size.y, 0}));
            e = {std::min(e.left, p.x), std::max(e.right, p.x), std::min(e.bottom, p.y),
                 std::max(e.top, p.y)};
        }
    }
    return e;
}

// The card is laid out 420 units wide; a 20:9 phone shows only 360 of the canvas's width, so there the card
// (its tiles and its close button with it) is scaled to fit, and elsewhere it keeps its size.
TEST_F(Bonus, TheCardFitsTheScreensWidthWhateverItsShape) {
    struct Case {
        int w, h;
        float visibleWidth, cardWidth;
    } cases[] = {
        {1080, 1920, 450, 420}, {1080, 2400, 360, 344}, {1536, 2048, 600, 420}, {1080, 2340, 369.2f, 353.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        store.DeleteAll();
        input.SetScreenSize(c.w, c.h);
        Launch(-1, 0);
        ASSERT_TRUE(Dialog());
        const engine::Transform& canvas = *game->scene().Find("UIRoot")->transform();
        engine::Transform* card = Dialog()->transform()->Find("Body");
        const Edges e = CardEdges(*card, canvas, {420.0f, 740.0f});
        EXPECT_NEAR(e.right - e.left, c.cardWidth, 0.5f);
        EXPECT_GE(e.left, -c.visibleWidth / 2) << "the card's left edge is on the screen";
        EXPECT_LE(e.right, c.visibleWidth / 2) << "the card's right edge is on the screen";
        const Edges close = CardEdges(*Dialog()->buttonClose->transform(), canvas, {60.0f, 60.0f});
        EXPECT_LE(close.right, c.visibleWidth / 2) << "the close button";
        Frames(60);  // the card stays as fitted
        EXPECT_NEAR(CardEdges(*card, canvas, {420.0f, 740.0f}).right - e.left, c.cardWidth, 0.5f);
    }
}

// The dialog's own texts come from the language tables, in the game's language.
TEST_F(Bonus, TheDialogSpeaksTheGamesLanguage) {
    language = Language::Chinese;
    Launch(-1, 0);
    ASSERT_TRUE(Dialog());
    EXPECT_EQ(Dialog()->titleLabel->text, "每日奖励");
    EXPECT_EQ(Dialog()->hintLabel->text, "点击今天的礼物领取");
    EXPECT_EQ(Dialog()->buttonBonus[2]->Find("day/Label")->gameObject()->GetComponent<engine::Label>()->text,
              "第 3 天");
    Tap(DialogDailyBonus::TileName(0));
    game.reset();  // the language is the process's: back to English for the other tests
    Lang::Use(Language::English);
}

TEST_F(Bonus, ASecondTapPaysNothingAndAnotherTileOnlyCloses) {
    Launch(-1, 0);
    ASSERT_TRUE(Dialog());
    input.Queue(engine::InputEvent::MakeTap(DialogDailyBonus::TileName(0)));
    input.Queue(engine::InputEvent::MakeTap(DialogDailyBonus::TileName(0)));
    Frames(2);
    input.Queue(engine::InputEvent::MakeTap(DialogDailyBonus::TileName(0)));
    Frames(30);
    EXPECT_EQ(Coins(), 100);
    EXPECT_FALSE(Dialog());

    host.now += kDay;
    Relaunch();
    ASSERT_TRUE(Dialog());
    Tap(DialogDailyBonus::TileName(3));  // not today's
    EXPECT_FALSE(Dialog());
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(store.GetInt("BonusCount", -1), 0);
}

TEST_F(Bonus, NothingDueOpensNothingAndTheDialogShowsWhatWasCollected) {
    Launch(2, 0);
    EXPECT_FALSE(Dialog());
    auto* windows = Brisel::UIManagerBase::InstanceOrNull();
    ASSERT_TRUE(windows->ShowWindowByPath(DialogDailyBonus::ResourcePath));
    Frames(30);
    EXPECT_EQ(Tiles(), "yyytttt");
    EXPECT_EQ(Dialog()->hintLabel->text.empty(), false);
    Tap(DialogDailyBonus::TileName(3));
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(store.GetInt("BonusCount", -1), 2);
}

TEST_F(Bonus, OnceADayAtARunStartAndTheKeysDismissIt) {
    Launch(-1, 0);
    ASSERT_TRUE(Dialog());
    Key(engine::KeyCode::Escape);
    EXPECT_FALSE(Dialog());
    EXPECT_FALSE(UIManager::InstanceOrNull()->closeUI->activeSelf())
        << "the back key went to the dialog, not the quit prompt";
    Messenger::Broadcast(ConstantVar::Messenger_StartGame);  // a restart the same day
    Frames(30);
    EXPECT_FALSE(Dialog()) << "dismissed today, it waits for tomorrow";
    EXPECT_EQ(Coins(), 0);

    host.now += kDay;  // the clock passes midnight while the game runs
    Messenger::Broadcast(ConstantVar::Messenger_StartGame);
    Frames(30);
    ASSERT_TRUE(Dialog());
    Key(engine::KeyCode::Backspace);
    EXPECT_FALSE(Dialog());
}

}  // namespace
