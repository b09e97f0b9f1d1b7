// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintSpooler.h"

#include <QCoreApplication>
#include <QTimer>

#include <cups/cups.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <thread>

namespace tk {

namespace {

using Clock = std::chrono::steady_clock;

// What the event thread and the print thread share. Only the event thread
// delivers, so the outcome is given once: the first of the answer and the
// time running out.
struct Job {
    std::function<void(const PrintResult &)> done;
    Clock::time_point deadline;
    std::atomic<bool> timedOut{false};
    bool delivered = false;

    void deliver(const PrintResult &result)
    {
        if (delivered)
            return;
        delivered = true;
        if (done)
            done(result);
        done = nullptr;
    }
};

// libcups asks this whenever the server keeps it waiting: go on only while
// there is time left.
int keepWaiting(http_t *, void *data)
{
    auto *job = static_cast<Job *>(data);
    return Clock::now() < job->deadline && !job->timedOut ? 1 : 0;
}

QString lastError()
{
    return QString::fromUtf8(cupsLastErrorString());
}

// The printer a default printer name (PRINTER, LPDEST) asks for, if any.
QString namedDefault()
{
    for (const char *name : {"LPDEST", "PRINTER"}) {
        const char *value = std::getenv(name);
        if (value && *value && std::string_view(value) != "lp")
            return QString::fromLocal8Bit(value);
    }
    return QString();
}

PrintResult failure(const Job &job, PrintError error, const QString &printer, const QString &detail)
{
    // Whatever went wrong once the time ran out is the server not answering.
    if (job.timedOut || Clock::now() >= job.deadline)
        return {PrintError::NoAnswer, printer, QString()};
    return {error, printer, detail};
}

PrintResult send(Job &job, const QByteArray &pdf, const QByteArray &title, int timeoutMs)
{
    int cancel = 0;
    http_t *http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, timeoutMs, &cancel);
    if (!http)
        return failure(job, PrintError::NoServer, QString(), QString());
    httpSetTimeout(http, 0.5, keepWaiting, &job);

    PrintResult result;
    cups_dest_t *dest = cupsGetNamedDest(http, nullptr, nullptr);
    if (!dest) {
        const ipp_status_t status = cupsLastError();
        const QString named = namedDefault();
        if (status == IPP_STATUS_ERROR_NOT_FOUND)
            result = failure(job, named.isEmpty() ? PrintError::NoPrinter : PrintError::NoSuchPrinter, named,
                             lastError());
        else
            result = failure(job, PrintError::NoServer, named, lastError());
        httpClose(http);
        return result;
    }
    const QString printer = QString::fromUtf8(dest->name);
    cups_dinfo_t *info = cupsCopyDestInfo(http, dest);
    int jobId = 0;
    const ipp_status_t created = info ? cupsCreateDestJob(http, dest, info, &jobId, title.constData(), 0, nullptr)
                                      : cupsLastError();
    if (created != IPP_STATUS_OK) {
        const PrintError error = created == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS ? PrintError::Refused
                                 : created == IPP_STATUS_ERROR_NOT_FOUND        ? PrintError::NoSuchPrinter
                                                                                : PrintError::Failed;
        result = failure(job, error, printer, lastError());
    } else if (cupsStartDestDocument(http, dest, info, jobId, title.constData(), CUPS_FORMAT_PDF, 0, nullptr, 1) !=
                   HTTP_STATUS_CONTINUE ||
               cupsWriteRequestData(http, pdf.constData(), static_cast<size_t>(pdf.size())) != HTTP_STATUS_CONTINUE) {
        cupsFinishDestDocument(http, dest, info);
        result = failure(job, PrintError::Failed, printer, lastError());
    } else if (cupsFinishDestDocument(http, dest, info) != IPP_STATUS_OK) {
        result = failure(job, PrintError::Failed, printer, lastError());
    } else {
        result.printer = printer;
    }
    if (info)
        cupsFreeDestInfo(info);
    cupsFreeDests(1, dest);
    httpClose(http);
    return result;
}

} // namespace

void SpoolPdf(const QByteArray &pdf, const QString &title, std::function<void(const PrintResult &)> done, int timeoutMs)
{
    auto job = std::make_shared<Job>();
    job->done = std::move(done);
    job->deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);

    // The time limit is kept here as well, so that the window hears of a
    // server that hangs even where libcups itself would not give up.
    QTimer::singleShot(timeoutMs, QCoreApplication::instance(), [job] {
        job->timedOut = true;
        job->deliver({PrintError::NoAnswer, QString(), QString()});
    });

    std::thread([job, pdf, title = title.toUtf8(), timeoutMs] {
        const PrintResult result = send(*job, pdf, title, timeoutMs);
        if (QCoreApplication *app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, [job, result] { job->deliver(result); }, Qt::QueuedConnection);
    }).detach();
}

} // namespace tk
