// Fetches twice from a closed port on 127.0.0.1 and prints each failure on its
// own line, with "module" when the network module could not be used: a test
// runs it with LUMEO_HTTP_MODULE naming a damaged or foreign module.
#include <QCoreApplication>
#include <QTextStream>

#include "platform/http_get.h"

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    for (int fetch = 0; fetch < 2; ++fetch) {
        const lumeo::HttpResponse response = lumeo::HttpGet(QUrl(QStringLiteral("http://127.0.0.1:9/")));
        out << (response.moduleMissing ? "module: " : "fetch: ") << response.failure << '\n';
    }
    return 0;
}
