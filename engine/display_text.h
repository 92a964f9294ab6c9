// SPDX-License-Identifier: MIT
// How the exercise writes its numbers and messages.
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

/// The level's digits alone: "1" or "2".
QString LevelText(std::int16_t level);

/// A drawn table index's digits alone.
QString IndexText(int index);

} // namespace zevovod
