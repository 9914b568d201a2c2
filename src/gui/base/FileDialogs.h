#pragma once

class QFileDialog;

// Runs a file dialog and returns its result. Afterwards no pop-up of its
// file-name completion is left floating over the window, where it would
// swallow the next key or click.
int ExecFileDialog(QFileDialog& dialog);
