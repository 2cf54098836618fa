/*
 * Slides the shop's steps in and out and takes payments from the stored wallet. BuyParam writes
 * the new sum but doesn't save it.
 */
#include "ui/shop/step_panel.h"

#include <fmt/core.h>

#include "core/constants.h"
#include "platform/scene/object.h"
#include "platform/services/settings.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"

StepPanel::StepPanel()
    : SlidingPanel({.m_start_position{8000, 40}, .m_hide_position{-8000, 40}, .m_time_move = 0.5f}) {}

void StepPanel::ShowPanel(Callback<> callback) {
    // A call that comes during a slide drops its callback as well, so the caller mustn't count on
    // hearing back.
    if (!isMovePanel()) SlidingPanel::ShowPanel(std::move(callback));
}

void StepPanel::HidePanel(Callback<> callback) {
    if (!isMovePanel()) SlidingPanel::HidePanel(std::move(callback));
}

int StepPanel::Money() { return Settings::GetInt(Constants::MONEY); }

bool StepPanel::BuyParam(int price) {
    const int wallet = Money();
    // Subtracting a negative price would add coins. With 10 in the wallet, a price of -5 takes 1
    // and leaves 9.
    price = price < 0 ? 1 : price;
    if (wallet < price) return false;
    Settings::SetInt(Constants::MONEY, wallet - price);
    return true;
}

void StepPanel::OfferAt(Button& button, bool is_offered, int price) {
    button.SetInteractable(is_offered);
    Object& caption = button.Owner().Require("Price");
    caption.SetActive(is_offered);
    if (is_offered) caption.Get<Text>()->SetText(fmt::format("{}", price));
}
