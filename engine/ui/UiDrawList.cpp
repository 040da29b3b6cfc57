#include "engine/ui/UiDrawList.h"

namespace engine {

void UiDrawList::Clear() {
    vertices.clear();
    texts.clear();
    batches.clear();
}

void UiDrawList::AddQuad(const Atlas* atlas, const UiVertex (&corners)[4], const UiRect* clip) {
    const bool clipped = clip != nullptr;
    const UiRect area = clipped ? *clip : UiRect{};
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

void UiDrawList::AddText(UiTextRun run, const UiRect* clip) {
    UiBatch batch;
    batch.kind = UiBatch::Kind::Text;
    batch.text = static_cast<int>(texts.size());
    batch.clipped = clip != nullptr;
    if (clip) batch.clip = *clip;
    texts.push_back(std::move(run));
    batches.push_back(batch);
}

}  // namespace engine
