// SPDX-License-Identifier: MIT
// The command line the toolkit sees: the program's name alone.
#include "toolkit_arguments.h"

#include "user_message.h"

ToolkitArguments::ToolkitArguments(int argc, char* argv[])
    : count_(argc > 0 ? 1 : 0), values_{count_ > 0 ? argv[0] : nullptr, nullptr}
{
    if (argc > 1)
        TellUser("les arguments de la ligne de commande sont ignorés.");
}
