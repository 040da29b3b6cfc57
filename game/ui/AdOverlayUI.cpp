/*
 * Polls the bound host every frame and compares what it shows with showing_, so the card, its
 * title and the skip button are touched only when that changes, while the countdown is rewritten
 * each frame an ad is up.
 */
#include "game/ui/AdOverlayUI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/widgets/Label.h"
#include "game/services/DevHost.h"
#include "game/services/Platform.h"
#include "game/ui/UITrace.h"
#include "game/ui/lang/Captions.h"
#include "game/ui/lang/Lang.h"

void AdOverlayUI::Update() {
    Host* host = Platform::BoundHost();
    const std::string now = host ? host->Showing() : "";
    if (now != showing_) {
        // A change from one ad straight to another traces a close and then an open.
        if (!showing_.empty()) TraceScreen(scene(), "AdOverlay", false);
        showing_ = now;
        if (overlay) overlay->SetActive(!now.empty());
        if (skipBtn) skipBtn->SetActive(now == "video");
        if (title) title->text = Lang::Get(now == "video" ? Captions::AdVideo : Captions::AdTitle);
        if (!now.empty()) TraceScreen(scene(), "AdOverlay", true);
    }
    if (now.empty() || !countdown) return;
    const auto* dev = dynamic_cast<const DevHost*>(host);
    const float left = dev ? dev->ShowingRemaining() : 0.0f;
    // Rounding up makes 2.3 seconds read as 3.
    countdown->text = Lang::Get(Captions::AdSeconds, static_cast<int>(std::ceil(std::max(0.0f, left))));
}

void AdOverlayUI::ClickSkip() {
    if (auto* dev = dynamic_cast<DevHost*>(Platform::BoundHost())) dev->SkipVideo();
}
