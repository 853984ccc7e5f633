#pragma once

#include <QString>
#include <QStringList>

// Writes the one-page stand-in PDFs into `dir`: one per document the program
// can open, each naming the document and telling where the official copy goes.
// Returns how many were written; failures are appended to `failures`.
int writeStandInDocuments(const QString &dir, QStringList *failures);
