// SPDX-License-Identifier: MIT
// Number texts shown by the exercise.
#include "display_text.h"

#include "exercise_state.h"

namespace zevovod
{

QString AmountText(float amount, const QString& decimalSeparator)
{
    QString text = QString::number(static_cast<double>(amount), 'f', 2);
    text.replace(u'.', decimalSeparator);
    return text + QStringLiteral(" €");
}

QString ScoreText(std::int16_t successes)
{
    const QChar sign = successes < 0 ? u'-' : u' ';
    return sign + QString::number(successes < 0 ? -successes : successes) + QStringLiteral(" / ") +
           QString::number(ExerciseLength);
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
