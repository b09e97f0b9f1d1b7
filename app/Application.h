// SPDX-License-Identifier: GPL-3.0-or-later
// Starting the drill.
#pragma once

// Sets up the application (fonts) once a QApplication exists.
void Kirimo_Setup();
// Runs the drill: loads the main window and its event loop. Returns the exit status.
int Kirimo_Run(int argc, char **argv);
