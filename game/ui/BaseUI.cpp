/*
 * Switches a screen's object, its mask and its open flag together, and traces each opening and
 * closing.
 */
#include "game/ui/BaseUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Widget.h"
#include "game/ui/UITrace.h"

void BaseUI::Init() {
    gameObject()->SetActive(true);
    isOpen = true;
    if (bgMask) bgMask->SetActive(true);
    // Other mask types keep the alpha the mask already has.
    if (state.uiBgMaskType == UIBgMaskType::Opacity) SetMaskAlpha(1.0f);
    TraceScreen(scene(), UIFormName(state.uiForm), true);
}

void BaseUI::Hide() {
    gameObject()->SetActive(false);
    isOpen = false;
    if (bgMask) bgMask->SetActive(false);
    TraceScreen(scene(), UIFormName(state.uiForm), false);
}

// isOpen stays true, so a covered screen still counts as open.
void BaseUI::Freeze() {
    if (bgMask) bgMask->SetActive(false);
}

void BaseUI::UnFreeze() {
    if (bgMask) bgMask->SetActive(true);
}

void BaseUI::SetMaskAlpha(float alpha) {
    if (!bgMask) return;
    if (auto* widget = bgMask->GetComponent<engine::Widget>()) widget->SetAlpha(alpha);
}
