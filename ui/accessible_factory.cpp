// Gives the program's own controls their faces for assistive technology.
#include "accessible_factory.h"

#include "choice_accessible.h"
#include "label_accessible.h"
#include "press_accessible.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QRadioButton>

namespace
{

QAccessibleInterface* MakeInterface(const QString& className, QObject* object)
{
    if (className == u"CoinPicture" || className == u"ClickLabel")
        return new PressAccessible(static_cast<QWidget*>(object));
    if (className == u"QLabel")
        return new LabelAccessible(static_cast<QLabel*>(object));
    if (className == u"QRadioButton")
        return new ChoiceAccessible(static_cast<QRadioButton*>(object));
    // The main window is a plain widget, which Qt would show as a mere area of another window.
    if (className == u"QWidget" && static_cast<QWidget*>(object)->isWindow())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

void InstallAccessibleFactory()
{
    QAccessible::installFactory(MakeInterface);
}
