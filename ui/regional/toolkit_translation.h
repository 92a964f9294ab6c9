// SPDX-License-Identifier: MIT
// Qt's own texts in the windows (the text boxes' context menu, for one) in the user's language.
#pragma once

#include <QTranslator>

class ToolkitTranslation
{
  public:
    /// While this object lives, Qt's own texts come from Qt's translation for the language of
    /// `QLocale()` when one is installed (Debian's qt6-translations-l10n), and stay English
    /// otherwise. The windows keep their left-to-right layout whatever the language. Needs the
    /// application object.
    ToolkitTranslation();

  private:
    QTranslator translator_;
};
