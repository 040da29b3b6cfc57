// The game's texts in Chinese. The level, best and progress texts are the game's own from its first
// release ("关卡 ", "最大:", "最高 : ", "% 完成度").
#include "game/ui/lang/CaptionTable.h"

namespace {

// Lang copies these rows into a map, so their order does not matter for lookup; if a key stood
// here twice, the first row would win. A key left out falls back to the English text. Keep "{}" in
// the texts that take a number: Lang puts the value there, so "第 {} 天" with 3 reads "第 3 天", and a
// text without it would show no number.
constexpr CaptionText kChinese[] = {
    {"level", "关卡 {}"},
    {"best", "最大:{}"},
    {"best.spaced", "最高 : {}"},
    {"new_best", "新纪录"},
    {"mode.normal", "普通模式"},
    {"mode.endless", "无尽模式"},

    {"hud.best_title", "最高分"},
    {"hud.drag_hint", "左右滑动，转动高塔"},
    {"hud.keys_turn", "按键：A/D 或方向键转动"},
    {"hud.keys_more", "空格或回车：继续   M：声音   F：全屏"},

    {"tip.caption", "避开黑色琴键！"},
    {"tip.continue", "点击继续"},
    {"smash.2", "双连击！"},
    {"smash.3", "三连击！"},
    {"smash.4", "精彩！"},
    {"smash.5", "难以置信！"},
    {"smash.6", "横扫千军！"},
    {"smash.7", "势不可挡！"},
    {"smash.8", "惊天动地！"},
    {"smash.9", "如有神助！"},
    {"smash.10", "传奇！"},

    {"fail.progress", "{}% 完成度"},
    {"fail.continue", "继续"},
    {"fail.restart", "重新开始"},

    {"success.complete", "过关！"},
    {"success.next", "下一关"},

    {"quit.title", "要离开游戏吗？"},
    {"quit.quit", "退出"},
    {"quit.play_on", "继续玩"},
    {"rate.title", "喜欢这个游戏吗？"},
    {"rate.yes", "喜欢！"},
    {"rate.no", "不太喜欢"},
    {"rate.thanks", "太好了！"},
    {"rate.ask", "给我们评个分吧？"},
    {"rate.now", "去评分"},
    {"rate.later", "以后再说"},

    {"pause.title", "已暂停"},
    {"pause.hint", "按 P 或回到游戏即可继续"},

    {"skins.title", "小球"},
    {"bonus.title", "每日奖励"},
    {"bonus.hint", "点击今天的礼物领取"},
    {"bonus.done", "明天再来领取更多"},
    {"bonus.day", "第 {} 天"},

    {"ad.title", "广告"},
    {"ad.video", "激励视频"},
    {"ad.note", "（开发宿主模拟）"},
    {"ad.seconds", "{} 秒"},
    {"ad.skip", "跳过"},
    {"pick.title", "选择你的游戏"},
    {"pick.basketball", "篮球"},
    {"pick.football", "足球"},
    {"pick.play", "开始"},
};

}  // namespace

// The span takes its length from the array, so a new row needs no count changed. It views static
// data and stays valid for the whole run.
std::span<const CaptionText> ChineseCaptions() {
    return kChinese;
}
