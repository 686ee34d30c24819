#pragma once

#include <QMessageBox>
#include <QString>

// The title every message box of the program shows: the application title.
inline const QString ApplicationTitle = QStringLiteral("Vitkoved");

// A modal message with one OK button and the application title; returns when
// the user closes it.
void ShowMessage(QWidget* parent, const QString& text, QMessageBox::Icon icon);
