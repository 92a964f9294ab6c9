// SPDX-License-Identifier: MIT
// A hook run on a window each time it is about to be mapped.
#include "before_map.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <utility>

BeforeMap::BeforeMap(QWidget& window, std::function<void(QWindow&)> apply)
    : QObject(&window), window_(window), apply_(std::move(apply))
{
    window.installEventFilter(this);
}

bool BeforeMap::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_ && event->type() == QEvent::Show && window_.windowHandle())
        apply_(*window_.windowHandle());
    return false;
}
