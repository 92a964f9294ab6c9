// SPDX-License-Identifier: MIT
// The main window's controls as assistive technology names and describes them.
#include "click_label.h"
#include "coin_picture.h"
#include "form1.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace
{

// Sets both texts on every call, so leaving out the description clears any description set on the
// control before.
void Name(QWidget& control, const QString& name, const QString& description = {})
{
    control.setAccessibleName(name);
    control.setAccessibleDescription(description);
}

} // namespace

// Runs only after BuildControls, because it dereferences every control pointer, and each one stays
// null until built.
void Form1::NameControls()
{
    Name(*this, QStringLiteral("Zevovod"));

    // Indexed by RowOf, so RowOf must give 0 or 1 for every coin.
    const std::array<QString, zevovod::LevelCount> rows{
        QStringLiteral("Porte-monnaie, première rangée."),
        QStringLiteral("Porte-monnaie, deuxième rangée.")};
    // Each coin takes its kind's name as its own name and its row's text as its description.
    for (int i = 0; i < zevovod::CoinCount; ++i)
        Name(*Image1[static_cast<std::size_t>(i)], zevovod::KindOf(i).Name.toString(),
             rows[static_cast<std::size_t>(zevovod::RowOf(i))]);
    // Frame1 is the panel that holds the second row of coins, which BuildControls places inside
    // it.
    Name(*Frame1, QStringLiteral("deuxième rangée de pièces"));

    Name(*Label2, QStringLiteral("prix à payer"));
    Name(*Text1, QStringLiteral("total payé"), QStringLiteral("Ce que tu as déjà donné."));
    Name(*Text2, QStringLiteral("score"), QStringLiteral("Prix bien payés, sur 20."));
    Name(*Label4, QStringLiteral("message"));
    Name(*Label8, QStringLiteral("niveau actuel"));

    Name(*Label6, QStringLiteral("Info"), QStringLiteral("Ouvre la fenêtre d'information."));
    Name(*Label7, QStringLiteral("choisir le niveau"),
         QStringLiteral("Ouvre ou ferme le choix du niveau."));
    Name(*Frame2, QStringLiteral("choix du niveau"));
    Name(*Label9, QStringLiteral("Fermer"), QStringLiteral("Ferme le choix du niveau."));
    Name(*Command1, QStringLiteral("Quitter"), QStringLiteral("Ferme le programme."));

    // The hidden corner and the box it shows are for the teacher.
    Name(*Label10, QStringLiteral("afficher le numéro du prix"),
         QStringLiteral("Pour l'enseignant : montre ou cache le numéro du prix dans la table."));
    // Text3 starts hidden, so assistive technology finds it only once the teacher shows it.
    Name(*Text3, QStringLiteral("numéro du prix"),
         QStringLiteral("Pour l'enseignant : le numéro du prix dans la table."));
}
