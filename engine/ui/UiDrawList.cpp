/*
 * Collects one frame's quads and labels as batches in the order they are added, merging
 * neighbouring quads and recycling text runs by count.
 */
#include "engine/ui/UiDrawList.h"

namespace engine {

void UiDrawList::Clear() {
    vertices.clear();
    batches.clear();
    // The runs stay in texts_ with their strings; only the count restarts, so the next AddText
    // reuses the first run.
    textCount_ = 0;
}

void UiDrawList::AddQuad(const Atlas* atlas, const UiVertex (&corners)[4], const UiRect* clip) {
    const bool clipped = clip != nullptr;
    const UiRect area = clipped ? *clip : UiRect{};
    // Only the last batch is considered, since joining an earlier one would draw the quad beneath
    // what came between. Unclipped quads all carry a default area, so it never keeps them apart.
    const bool joins = !batches.empty() && batches.back().kind == UiBatch::Kind::Sprites &&
                       batches.back().atlas == atlas && batches.back().clipped == clipped &&
                       batches.back().clip == area;
    if (!joins) {
        UiBatch batch;
        batch.atlas = atlas;
        batch.firstVertex = static_cast<int>(vertices.size());
        batch.clipped = clipped;
        batch.clip = area;
        batches.push_back(batch);
    }
    vertices.insert(vertices.end(), corners, corners + 4);
    batches.back().vertexCount += 4;
}

UiTextRun& UiDrawList::AddText(const UiRect* clip) {
    UiBatch batch;
    batch.kind = UiBatch::Kind::Text;
    batch.text = static_cast<int>(textCount_);
    batch.clipped = clip != nullptr;
    if (clip) batch.clip = *clip;
    batches.push_back(batch);
    if (textCount_ == texts_.size()) texts_.emplace_back();
    UiTextRun& run = texts_[textCount_++];
    std::string text = std::move(run.text);  // the string's storage stays, the rest starts afresh
    text.clear();
    run = UiTextRun{};
    run.text = std::move(text);
    return run;
}

}  // namespace engine
