// No two texts of the screens overlap while the game is played: a bot session through every screen
// (play, the first death's tip mask, the fail screen with and without a continue, the success screen, the
// quit prompt, the curtain), on a 9:16, a 20:9 and a 3:4 screen, in each language. Every few frames the
// UI's draw list is read: each text's box on the canvas, as the renderer lays it out, against every other
// text that shows at the same time.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiRoot.h"
#include "game/bot/BotPlayer.h"
#include "game/bot/BotScreens.h"
#include "game/bot/HeadlessGame.h"
#include "game/ui/lang/Lang.h"
#include "tests/engine/settings_temp_folder.h"

namespace {

struct Box {
    float x0, y0, x1, y1;
    bool Overlaps(const Box& o, float slack) const {
        return x0 + slack < o.x1 && o.x0 + slack < x1 && y0 + slack < o.y1 && o.y0 + slack < y1;
    }
};

struct ShownText {
    std::string text;
    Box box;
    // How much of it shows at its four corners and its middle: its own alpha, times what each quad drawn
    // over the point lets through.
    float seen[5];
    float Seen() const { return *std::max_element(std::begin(seen), std::end(seen)); }
};

// The box of a text run on the canvas: its measured block from where its first line starts, by its
// alignment, through the label's matrix.
Box TextBox(const engine::UiTextRun& run) {
    float left = run.origin.x;
    if (run.alignment == engine::LabelAlignment::Center) left -= run.size.x * 0.5f;
    if (run.alignment == engine::LabelAlignment::Right) left -= run.size.x;
    const engine::Vector2 corners[] = {{left, run.origin.y},
                                       {left + run.size.x, run.origin.y},
                                       {left, run.origin.y - run.size.y},
                                       {left + run.size.x, run.origin.y - run.size.y}};
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (const engine::Vector2& c : corners) {
        const engine::Vector4 p = run.toCanvas * engine::Vector4(c, 0.0f, 1.0f);
        b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
    }
    return b;
}

// The texts a player reads in the frame: at least half seen where it shows most (not fading in or out, not
// under a mask or a card drawn after it: a screen's dark mask hides the HUD below it), not blank.
std::vector<ShownText> ShownTexts(const engine::UiDrawList& list) {
    constexpr float kHalfSeen = 0.5f;
    std::vector<ShownText> texts;
    const auto runs = list.Texts();
    for (const engine::UiBatch& batch : list.batches) {
        if (batch.kind == engine::UiBatch::Kind::Text) {
            const engine::UiTextRun& run = runs[static_cast<size_t>(batch.text)];
            if (run.color.a < kHalfSeen || run.text.find_first_not_of(' ') == std::string::npos) continue;
            const float a = run.color.a;
            texts.push_back({run.text, TextBox(run), {a, a, a, a, a}});
            continue;
        }
        for (int v = batch.firstVertex; v + 3 < batch.firstVertex + batch.vertexCount; v += 4) {
            const engine::UiVertex& a = list.vertices[static_cast<size_t>(v)];
            const engine::UiVertex& c = list.vertices[static_cast<size_t>(v + 2)];
            if (a.color.a < 0.05f) continue;
            const Box quad{std::min(a.position.x, c.position.x), std::min(a.position.y, c.position.y),
                           std::max(a.position.x, c.position.x), std::max(a.position.y, c.position.y)};
            for (ShownText& t : texts) {
                const engine::Vector2 points[] = {
                    {t.box.x0, t.box.y0},
                    {t.box.x1, t.box.y0},
                    {t.box.x0, t.box.y1},
                    {t.box.x1, t.box.y1},
                    {(t.box.x0 + t.box.x1) * 0.5f, (t.box.y0 + t.box.y1) * 0.5f}};
                for (int k = 0; k < 5; ++k) {
                    const engine::Vector2 p = points[k];
                    if (p.x >= quad.x0 && p.x <= quad.x1 && p.y >= quad.y0 && p.y <= quad.y1)
                        t.seen[k] *= 1.0f - a.color.a;
                }
            }
        }
    }
    std::erase_if(texts, [](const ShownText& t) { return t.Seen() < kHalfSeen; });
    return texts;
}

// "a" and "b" in a frame where they overlap; empty when none do. A glow drawn exactly under its text (the
// same text at the same place) is one text.
std::string Overlaps(const std::vector<ShownText>& texts) {
    constexpr float kSlack = 2.0f;
    for (size_t i = 0; i < texts.size(); ++i) {
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const ShownText& a = texts[i];
            const ShownText& b = texts[j];
            const bool glow = a.text == b.text && std::abs(a.box.x0 - b.box.x0) < 2.0f &&
                              std::abs(a.box.y0 - b.box.y0) < 2.0f;
            if (glow || !a.box.Overlaps(b.box, kSlack)) continue;
            std::ostringstream out;
            out << "'" << a.text << "' [" << a.box.x0 << ", " << a.box.y0 << " .. " << a.box.x1 << ", "
                << a.box.y1 << "] and '" << b.text << "' [" << b.box.x0 << ", " << b.box.y0 << " .. "
                << b.box.x1 << ", " << b.box.y1 << "]";
            return out.str();
        }
    }
    return "";
}

struct Screen {
    const char* name;
    int width, height;
};

TEST(TextOverlap, NoTwoTextsOverlapThroughASessionOfPlay) {
    const Screen screens[] = {{"9:16", 1080, 1920}, {"20:9", 1080, 2400}, {"3:4", 1536, 2048}};
    for (Language language : AllLanguages()) {
        for (const Screen& screen : screens) {
            SCOPED_TRACE(std::string(LanguageCode(language)) + " " + screen.name);
            TempFolder data;
            HeadlessGame::Options options;
            options.assets = std::filesystem::path(RINGFALL_SOURCE_DIR) / "assets";
            options.dataDir = data.Path();
            options.startLevel = 6;  // a level with hazards for the mistakes
            options.devHost = true;
            options.language = language;
            engine::LogCapture log;
            int overlapping = 0, checked = 0;
            {
                HeadlessGame game(options);
                game.input().SetScreenSize(screen.width, screen.height);
                engine::GameObject* hand = game.scene().CreateGameObject("Bot");
                auto* bot = hand->AddComponent<BotPlayer>();
                bot->mistakes = 3;
                hand->AddComponent<BotScreens>();
                engine::UiRoot* root = game.scene().Find("UIRoot")->GetComponent<engine::UiRoot>();
                engine::UiDrawList list;
                for (int frame = 1; frame <= 6000 && bot->tally.wins < 2; ++frame) {
                    if (frame == 90) game.input().QueueKey(engine::KeyCode::Escape, true);
                    if (frame == 91) game.input().QueueKey(engine::KeyCode::Escape, false);
                    if (frame == 150) game.input().Queue(engine::InputEvent::MakeTap("QuitCloseBtn"));
                    game.Frame();
                    if (frame % 3 != 0) continue;
                    root->BuildDrawList(list);
                    ++checked;
                    const std::string overlap = Overlaps(ShownTexts(list));
                    if (overlap.empty()) continue;
                    if (++overlapping <= 5) ADD_FAILURE() << "frame " << frame << ": " << overlap;
                }
                EXPECT_GE(bot->tally.deaths, 3) << "the session went through the screens after a death";
                EXPECT_GE(bot->tally.wins, 1) << "and the success screen";
            }
            EXPECT_EQ(overlapping, 0) << "frames with overlapping texts, of " << checked;
            for (const auto& line : log.Lines()) {
                EXPECT_EQ(line.text.find("no sprite"), std::string::npos) << line.text;
                EXPECT_EQ(line.text.find("no text for the caption"), std::string::npos) << line.text;
            }
        }
    }
}

}  // namespace
