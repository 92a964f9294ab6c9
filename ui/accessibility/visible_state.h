// SPDX-License-Identifier: MIT
// Tells assistive technology when a control becomes visible or invisible, which Qt leaves out.
#pragma once

class QWidget;

/// From now on, while assistive technology listens, every control inside `window` that is shown
/// or hidden reports the change of its VISIBLE state as well as of its SHOWING state. Qt's
/// AT-SPI bridge reports only SHOWING, and screen readers keep the states they read once: a coin
/// read while it was away would stay invisible to them, and out of their flat review, for good.
/// Controls made later are not followed.
void ReportVisibleState(QWidget& window);
