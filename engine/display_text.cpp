// SPDX-License-Identifier: MIT
// Number texts shown by the exercise, and its amounts and score as they are said.
#include "display_text.h"

#include "exercise_state.h"

namespace zevovod
{

namespace
{

// `amount` rounded to two decimals, with a point: the one rounding of every amount text.
QString TwoDecimals(float amount)
{
    return QString::number(static_cast<double>(amount), 'f', 2);
}

// `count` followed by `unit`, which takes an "s" from 2 on.
QString Count(int count, const QString& unit)
{
    QString text = QString::number(count) + u' ' + unit;
    return count >= 2 ? text + u's' : text;
}

} // namespace

QString AmountText(float amount, const QString& decimalSeparator)
{
    QString text = TwoDecimals(amount);
    text.replace(u'.', decimalSeparator);
    return text + QStringLiteral(" €");
}

QString SpokenAmountText(float amount)
{
    const QString euro = QStringLiteral("euro");
    const QString digits = TwoDecimals(amount);
    const qsizetype point = digits.indexOf(u'.');
    const int euros = digits.left(point).toInt();
    const int cents = digits.mid(point + 1).toInt();
    if (euros == 0)
        return cents == 0 ? Count(0, euro) : Count(cents, QStringLiteral("centime"));
    const QString spoken = Count(euros, euro);
    return cents == 0 ? spoken : spoken + u' ' + QString::number(cents);
}

QString ScoreText(std::int16_t successes)
{
    const QChar sign = successes < 0 ? u'-' : u' ';
    return sign + QString::number(successes < 0 ? -successes : successes) + QStringLiteral(" / ") +
           QString::number(ExerciseLength);
}

QString SpokenScoreText(std::int16_t successes)
{
    return QString::number(successes) + QStringLiteral(" sur ") + QString::number(ExerciseLength);
}

QString LevelText(std::int16_t level)
{
    return QString::number(level);
}

QString IndexText(int index)
{
    return QString::number(index);
}

} // namespace zevovod
