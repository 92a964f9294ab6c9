// SPDX-License-Identifier: MIT
// How the exercise writes its numbers and messages, and how it says its amounts and score.
#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>

namespace zevovod
{

inline constexpr QStringView BravoMessage = u"Bravo !";
inline constexpr QStringView FinishedMessage = u"Bravo ! Tu as terminé l'exercice.";
inline constexpr QStringView TryAgainMessage = u"Essaie autrement.";

/// `amount` rounded to two decimals with `decimalSeparator`, no digit grouping, then " €":
/// 0.7 with "," gives "0,70 €".
QString AmountText(float amount, const QString& decimalSeparator);

/// The score out of 20 behind a sign position: 3 gives " 3 / 20".
QString ScoreText(std::int16_t successes);

/// `amount` (0 or more) rounded to the cent as AmountText rounds it, in the words a French
/// speaker says it, with digits and no punctuation, so that every speech engine reads it alike:
/// "1 euro 80", "2 euros", "50 centimes", "1 centime", and "0 euro" for nothing.
QString SpokenAmountText(float amount);

/// The score out of 20 as it is said: 3 gives "3 sur 20".
QString SpokenScoreText(std::int16_t successes);

/// The level's digits alone: "1" or "2".
QString LevelText(std::int16_t level);

/// A drawn table index's digits alone.
QString IndexText(int index);

} // namespace zevovod
