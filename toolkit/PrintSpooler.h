// SPDX-License-Identifier: GPL-3.0-or-later
// Hands a finished PDF document to the print system's default printer
// without ever making the window wait: the print server is asked on a thread
// of its own, and a server that does not answer within a few seconds counts
// as a failure. The outcome comes back on the event thread.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace tk {

enum class PrintError {
    None,          // the print system took the document
    NoServer,      // no print server to talk to
    NoPrinter,     // no printer set up, or none chosen as the default
    NoSuchPrinter, // the printer asked for does not exist
    Refused,       // the printer does not take jobs now
    NoAnswer,      // the print server did not answer in time
    Failed,        // anything else the print server said
};

struct PrintResult {
    PrintError error = PrintError::None;
    QString printer; // the printer's name, when known
    QString detail;  // the print server's own words, when it said any
};

// How long the print server has to take a document, in milliseconds.
inline constexpr int kPrintTimeoutMs = 5000;

// Sends the PDF document under the title given; `done` runs once on the
// event thread, with the outcome, at the latest when the time is up.
void SpoolPdf(const QByteArray &pdf, const QString &title, std::function<void(const PrintResult &)> done,
              int timeoutMs = kPrintTimeoutMs);

} // namespace tk
