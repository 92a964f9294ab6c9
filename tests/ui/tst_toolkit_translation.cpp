// SPDX-License-Identifier: MIT
// Qt's own texts in the main window follow the user's language: the menu a right click opens on
// each of the three text boxes, with Qt's translations installed; the layout stays left to right.
#include "toolkit_translation.h"
#include "window_rig.h"

#include <QContextMenuEvent>
#include <QMenu>

namespace
{

// The texts of the menu a right click on `box` opens, without their shortcuts and separators;
// the menu is closed again.
QStringList ContextMenuOf(QWidget* box)
{
    const QPoint middle = box->rect().center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, middle, box->mapToGlobal(middle));
    QApplication::sendEvent(box, &click);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return {};
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            texts << action->text().section(u'\t', 0, 0);
    }
    menu->close();
    return texts;
}

} // namespace

class ToolkitTranslationTest : public QObject
{
    Q_OBJECT

  private slots:
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    void textBoxMenus_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("menu");
        QTest::newRow("French") << QLocale(QLocale::French, QLocale::France)
                                << QStringList{"&Annuler",         "&Rétablir", "Co&uper",
                                               "Cop&ier",          "Co&ller",   "Supprimer",
                                               "Tout sélectionner"};
        QTest::newRow("C, Qt's own English")
            << QLocale::c()
            << QStringList{"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"};
        QTest::newRow("Arabic, right to left")
            << QLocale(QLocale::Arabic, QLocale::Egypt) << QStringList{"&تراجع"};
    }
    void textBoxMenus()
    {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, menu);
        QLocale::setDefault(locale);
        const ToolkitTranslation translation;
        WindowRig rig;
        rig.ClickAt(QPoint(10, 10));

        for (const char* box : {"Text1", "Text2", "Text3"}) {
            QVERIFY2(rig.Shown(QLatin1String(box)), box);
            const QStringList shown = ContextMenuOf(rig.Control(QLatin1String(box)));
            QCOMPARE(shown.mid(0, menu.size()), menu);
        }
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        QCOMPARE(rig.form.layoutDirection(), Qt::LeftToRight);
    }
};

ZEVOVOD_WINDOW_TEST_MAIN(ToolkitTranslationTest)
#include "tst_toolkit_translation.moc"
