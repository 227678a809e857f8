/*
 * Runs the LUMEO_HTTP_PROBE program in a child process, once for each candidate file named by
 * LUMEO_HTTP_MODULE. The files are missing, truncated, random, bit-flipped, from another build, or
 * a folder. The probe fetches twice and prints each failure, prefixed "module: " when the module
 * was unusable. The test expects no crash, the reason on both stdout lines, and a single report on
 * stderr. The built module must load and leave stderr free of module complaints.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <filesystem>

#include "tests/support/temp_dir.h"

namespace lumeo {
namespace {

// An unreadable file gives an empty array, which the size check below then rejects.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE in a void helper only leaves the helper, so the test goes on and fails later on the
// missing file.
void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The defaults describe a probe that never finished, so a timeout reads as a crash with exit code
// -1.
struct Probe {
    int exitCode = -1;
    bool crashed = true;
    QString out;
    QString err;
};

// Runs the probe with LUMEO_HTTP_MODULE set to `module`.
Probe RunProbe(const QString& module) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LUMEO_HTTP_MODULE"), module);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(LUMEO_HTTP_PROBE), {});
    Probe probe;
    // If the probe takes longer than 30 s, the defaults are returned unchanged.
    if (!process.waitForFinished(30000)) return probe;
    probe.crashed = process.exitStatus() != QProcess::NormalExit;
    probe.exitCode = process.exitCode();
    probe.out = QString::fromUtf8(process.readAllStandardOutput());
    probe.err = QString::fromUtf8(process.readAllStandardError());
    return probe;
}

TEST(HttpModuleCheck, ADamagedForeignOrMissingModuleIsRefusedOnceWithoutACrash) {
    test_support::TempDir dir;
    const QString folder = QString::fromStdString(dir.str());
    const QByteArray built = ReadAll(QStringLiteral(LUMEO_HTTP_MODULE_BUILT));
    // The module must be larger than 4096 bytes, or the truncated copy would be the whole file.
    ASSERT_GT(built.size(), 4096);
    Write(folder + "/truncated.so", built.left(4096));
    QByteArray noise(built.size(), '\0');
    // The fixed seed makes the noise file identical on every run.
    QRandomGenerator generator(35);
    for (char& byte : noise) byte = static_cast<char>(generator.bounded(256));
    Write(folder + "/noise.so", noise);
    QByteArray flipped = built;
    // XOR with 0x55 always changes the middle byte, leaving a file of the right size with one
    // corrupted byte.
    flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 0x55);
    Write(folder + "/flipped.so", flipped);
    // A directory whose name ends in .so checks that a non-regular file is refused before any
    // load.
    std::filesystem::create_directory(dir.path() / "folder.so");

    const struct {
        QString module;
        const char* why;
    } kCases[] = {
        {folder + "/missing.so", "not installed"},
        {folder + "/truncated.so", "damaged, or not the one built with this program"},
        {folder + "/noise.so", "damaged, or not the one built with this program"},
        {folder + "/flipped.so", "damaged, or not the one built with this program"},
        {QStringLiteral(LUMEO_HTTP_OTHER_BUILD), "damaged, or not the one built with this program"},
        {folder + "/folder.so", "not a regular file"},
    };
    for (const auto& c : kCases) {
        const Probe probe = RunProbe(c.module);
        EXPECT_FALSE(probe.crashed) << c.module.toStdString();
        EXPECT_EQ(probe.exitCode, 0) << c.module.toStdString();
        const QString failure = QStringLiteral("the network module is ") + c.why;
        // Both fetches report the same module failure, one per line.
        EXPECT_EQ(probe.out.toStdString(), ("module: " + failure + "\nmodule: " + failure + "\n").toStdString());
        EXPECT_EQ(probe.err.count(failure), 1) << probe.err.toStdString();  // said once, not at every fetch
    }
}

TEST(HttpModuleCheck, TheModuleBuiltWithTheProgramIsLoaded) {
    const Probe probe = RunProbe(QStringLiteral(LUMEO_HTTP_MODULE_BUILT));
    EXPECT_FALSE(probe.crashed);
    // A "fetch: " prefix means moduleMissing was false: the module loaded and the fetch failed
    // only at the network.
    EXPECT_TRUE(probe.out.startsWith("fetch: ")) << probe.out.toStdString();  // refused by the closed port
    EXPECT_FALSE(probe.err.contains("network module")) << probe.err.toStdString();
}

}  // namespace
}  // namespace lumeo
