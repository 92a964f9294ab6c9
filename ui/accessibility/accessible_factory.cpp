// SPDX-License-Identifier: MIT
// Gives the program's own controls their faces for assistive technology where Qt's own fall short.
#include "accessible_factory.h"

#include "choice_accessible.h"
#include "form1.h"
#include "label_accessible.h"
#include "screen_reader_voice.h"
#include "spoken_status.h"

#include <QLabel>
#include <QRadioButton>

namespace
{

QAccessibleInterface* MakeInterface(const QString&, QObject* object)
{
    if (auto* label = qobject_cast<QLabel*>(object))
        return new LabelAccessible(label);
    if (auto* option = qobject_cast<QRadioButton*>(object))
        return new ChoiceAccessible(option);
    // The main window is a plain widget, which Qt would show as a mere area of another window.
    if (auto* form = qobject_cast<Form1*>(object))
        return new QAccessibleWidget(form, QAccessible::Window);
    if (QAccessibleInterface* status = MakeSpokenStatusInterface(object))
        return status;
    return MakeScreenReaderVoiceInterface(object);
}

} // namespace

void InstallAccessibleFactory()
{
    QAccessible::installFactory(MakeInterface);
}
