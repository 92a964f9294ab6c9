// Gives the program's own controls their faces for assistive technology.
#pragma once

/// Makes coins and clickable labels push buttons with a press action, labels show their text,
/// radio buttons choose when toggled, and a plain widget that is a window a window; call before
/// those controls are made. Calling it again changes nothing.
void InstallAccessibleFactory();
