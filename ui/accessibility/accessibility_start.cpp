// SPDX-License-Identifier: MIT
// The moment the toolkit connects to the desktop's accessibility service.
#include "accessibility_start.h"

#include <QAccessible>

void ConnectAccessibility()
{
    QAccessible::isActive();
}
