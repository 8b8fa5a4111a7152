/// The calls into the Java class ZTJniUmengHelper, which hosts the analytics service.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zentar {

// Progress
void ZTUmengSetUserLevel(int level);
// Opens a level that finishing, failing or exiting later closes; the same name has to be used for
// both.
void ZTUmengStartLevel(std::string_view name);
void ZTUmengFinishLevel(std::string_view name, int value);
void ZTUmengFailLevel(std::string_view name);
void ZTUmengExitLevel(std::string_view name);

// Money and items
void ZTUmengPay(float money, float coins);
// Price and count describe the item, while money is passed separately and not worked out from
// them.
void ZTUmengPayItem(float money, std::string_view item, float price, int count);
void ZTUmengBuy(std::string_view item, float price, int count);
void ZTUmengUse(std::string_view item, float price, int count);
// The type is a plain number handed on unchanged.
void ZTUmengBonus(float amount, int type);
void ZTUmengBonusItem(std::string_view item, float amount, int count, int type);

// Pages and events
void ZTUmengBeginLogPageView(std::string_view page);
// Takes the same page name as the matching ZTUmengBeginLogPageView.
void ZTUmengEndLogPageView(std::string_view page);
void ZTUmengEvent(std::string_view id);
void ZTUmengEventLabel(std::string_view id, std::string_view label);
// Both lists need the same length and order, since position alone joins a key to its value.
void ZTUmengEventAttributes(std::string_view id, std::span<const std::string> keys,
                            std::span<const std::string> values);
void ZTUmengBeginEvent(std::string_view id);
// Ends the event begun under the same id without a label.
void ZTUmengEndEvent(std::string_view id);
void ZTUmengBeginEventLabel(std::string_view id, std::string_view label);
// Both id and label must repeat those given to ZTUmengBeginEventLabel.
void ZTUmengEndEventLabel(std::string_view id, std::string_view label);

// Online parameters
void ZTUmengUpdateOnlineConfig();
// Empty optional when Java gives no text, which differs from a parameter set to an empty text.
std::optional<std::string> ZTUmengGetConfigParams(std::string_view key);

}  // namespace zentar
