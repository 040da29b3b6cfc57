/*
 * Keeps laid-out text meshes in reusable slots. Layout looks a run up by hash and then by its
 * fields, and builds a mesh only when no live slot matches; EndFrame frees the slots not asked for
 * since its last call.
 */
#include "engine/render/ui/UiTextCache.h"

#include <functional>
#include <string_view>

#include "engine/render/text/TextMesh.h"

namespace engine {
namespace {

void Mix(size_t& seed, size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
}

// Only values that Matches compares may be mixed in, or equal runs would get different keys and be
// laid out again. Alpha is left out of both for that reason.
size_t KeyOf(const Font& font, const UiTextRun& run) {
    size_t key = std::hash<std::string_view>{}(run.text);
    Mix(key, std::hash<const void*>{}(&font));
    Mix(key, std::hash<float>{}(run.fontSize));
    Mix(key, std::hash<float>{}(run.lineSpacing));
    Mix(key, static_cast<size_t>(run.alignment));
    for (float channel : {run.color.r, run.color.g, run.color.b}) Mix(key, std::hash<float>{}(channel));
    return key;
}

TextAlignment ToTextAlignment(LabelAlignment alignment) {
    switch (alignment) {
        case LabelAlignment::Left:
            return TextAlignment::Left;
        case LabelAlignment::Right:
            return TextAlignment::Right;
        case LabelAlignment::Center:
            break;
    }
    return TextAlignment::Center;
}

}  // namespace

// Different runs can share a key, so the fields decide; the text, the costliest to compare, comes
// last.
bool UiTextCache::Entry::Matches(const Font& f, const UiTextRun& run) const {
    return font == &f && fontSize == run.fontSize && lineSpacing == run.lineSpacing &&
           alignment == run.alignment && color.r == run.color.r && color.g == run.color.g &&
           color.b == run.color.b && text == run.text;
}

const Mesh& UiTextCache::Layout(Font& font, const UiTextRun& run) {
    const size_t key = KeyOf(font, run);
    // The first free slot is only remembered, because a live match may still follow it.
    Entry* free = nullptr;
    for (Entry& entry : entries_) {
        if (entry.live && entry.key == key && entry.Matches(font, run)) {
            entry.used = true;
            return entry.mesh;
        }
        if (!entry.live && !free) free = &entry;
    }
    Entry& entry = free ? *free : entries_.emplace_back();
    TextStyle style;
    style.fontSize = run.fontSize;
    style.lineSpacing = run.lineSpacing;
    style.alignment = ToTextAlignment(run.alignment);
    // Opaque, because UiPass multiplies the run's alpha in; baking it here would apply it twice.
    style.color = {run.color.r, run.color.g, run.color.b, 1.0f};
    BuildTextMesh(font, run.text, style, entry.mesh);
    entry.key = key;
    entry.live = true;
    entry.used = true;
    entry.font = &font;
    entry.text.assign(run.text);
    entry.fontSize = run.fontSize;
    entry.lineSpacing = run.lineSpacing;
    entry.alignment = run.alignment;
    entry.color = run.color;
    ++built_;
    return entry.mesh;
}

void UiTextCache::EndFrame() {
    for (Entry& entry : entries_) {
        // Clearing the mark makes each layout earn its place again: one drawn this frame survives
        // this call, and goes at the next if it is not asked for in between. The slot itself
        // stays, so references to other entries hold.
        if (!entry.used) entry.live = false;
        entry.used = false;
    }
}

size_t UiTextCache::Size() const {
    size_t live = 0;
    for (const Entry& entry : entries_) live += entry.live ? 1 : 0;
    return live;
}

}  // namespace engine
