// The update package check (SHA-1 of the package read in blocks, then the DSA verify of its
// digest) on a 200 MB package, beside `sha1sum` of the same file. The package, a DSA key made
// for the run and the package's signature are written once into $TMPDIR.
//
//   PackageSignatureBench                   Google Benchmark runs (check, and sha1sum as a process)
//   PackageSignatureBench --make DIR [MB]   write DIR/package.bin, DIR/key.pem, DIR/package.sig
//   PackageSignatureBench --verify DIR      one check of DIR/package.bin, as a whole process
#include <HXAppUpdate/PackageVerifier.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <benchmark/benchmark.h>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

// POSIX leaves the declaration of environ to the program; BM_Sha1sum hands it to the child so that
// sha1sum runs in this process's environment.
extern char** environ;

namespace {

// Counted in blocks of 1024 * 1024 bytes, so the default package is 209715200 bytes long, the size
// BenchDir compares against.
constexpr qint64 kDefaultMegabytes = 200;

struct Files {
    QString package;
    QString key;
    QString signature;
};

Files FilesIn(const QString& dir)
{
    return {dir + "/package.bin", dir + "/key.pem", dir + "/package.sig"};
}

// True only if the file opened and the write took every byte; an existing file is replaced.
bool WriteFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// Gives an empty array for a file that cannot be opened as well as for an empty one, so callers
// cannot tell the two apart.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// DSA needs two steps: domain parameters with a 2048-bit prime are generated first, then a key
// pair is drawn from them. A failure in either step gives an empty pointer, which Make tests
// before it touches the package file.
std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> MakeDsaKey()
{
    // A unique_ptr whose deleter is a function pointer has no default constructor, so the empty
    // result has to name the deleter too.
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> none(nullptr, EVP_PKEY_free);
    EVP_PKEY_CTX* paramContext = EVP_PKEY_CTX_new_from_name(nullptr, "DSA", nullptr);
    EVP_PKEY* params = nullptr;
    if (!paramContext || EVP_PKEY_paramgen_init(paramContext) != 1
        || EVP_PKEY_CTX_set_dsa_paramgen_bits(paramContext, 2048) != 1
        || EVP_PKEY_paramgen(paramContext, &params) != 1) {
        // Freeing a null context does nothing, so this branch also serves the case where the
        // context was never created.
        EVP_PKEY_CTX_free(paramContext);
        return none;
    }
    EVP_PKEY_CTX_free(paramContext);
    EVP_PKEY_CTX* keyContext = EVP_PKEY_CTX_new(params, nullptr);
    EVP_PKEY* key = nullptr;
    const bool made = keyContext && EVP_PKEY_keygen_init(keyContext) == 1 && EVP_PKEY_keygen(keyContext, &key) == 1;
    EVP_PKEY_CTX_free(keyContext);
    EVP_PKEY_free(params);
    return made ? std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>(key, EVP_PKEY_free) : std::move(none);
}

// Writes the package in 1 MiB blocks while hashing it, then signs its digest as the release
// tooling does.
bool Make(const QString& dir, qint64 megabytes)
{
    QDir().mkpath(dir);
    const Files files = FilesIn(dir);
    auto key = MakeDsaKey();
    if (!key)
        return false;
    QFile package(files.package);
    if (!package.open(QIODevice::WriteOnly))
        return false;
    EVP_MD_CTX* hash = EVP_MD_CTX_new();
    EVP_DigestInit_ex(hash, EVP_sha1(), nullptr);
    // The fixed seed gives the same package bytes on every run, while the key, and with it the
    // signature, is new each time.
    std::mt19937_64 random(20260601);
    // 131072 words of 8 bytes, which is one block of 1 MiB.
    std::vector<quint64> block(1024 * 1024 / sizeof(quint64));
    for (qint64 i = 0; i < megabytes; ++i) {
        for (quint64& word : block)
            word = random();
        const auto* bytes = reinterpret_cast<const char*>(block.data());
        const qint64 size = static_cast<qint64>(block.size() * sizeof(quint64));
        // The digest takes the same bytes that go to the file, so the package need not be read
        // back before signing.
        EVP_DigestUpdate(hash, bytes, static_cast<size_t>(size));
        if (package.write(bytes, size) != size)
            return false;
    }
    package.close();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digestBytes = 0;
    EVP_DigestFinal_ex(hash, digest, &digestBytes);
    EVP_MD_CTX_free(hash);

    EVP_MD_CTX* sign = EVP_MD_CTX_new();
    size_t signatureBytes = 0;
    std::vector<unsigned char> signature;
    // EVP_DigestSign hashes its input itself, so the DSA signature covers the SHA-1 of the 20
    // digest bytes, not the package digest directly. This first call passes no buffer and only
    // asks for the largest signature size.
    bool ok = EVP_DigestSignInit(sign, nullptr, EVP_sha1(), nullptr, key.get()) == 1
              && EVP_DigestSign(sign, nullptr, &signatureBytes, digest, digestBytes) == 1;
    if (ok) {
        signature.resize(signatureBytes);
        // The second call signs and sets signatureBytes to the length really used. A DER-encoded
        // DSA signature varies in length, so the file is written from signatureBytes and not from
        // the vector's size.
        ok = EVP_DigestSign(sign, signature.data(), &signatureBytes, digest, digestBytes) == 1;
    }
    EVP_MD_CTX_free(sign);
    BIO* pem = BIO_new(BIO_s_mem());
    ok = ok && PEM_write_bio_PUBKEY(pem, key.get()) == 1;
    char* pemData = nullptr;
    // pemData points into the BIO's own memory, so the BIO may be freed only after the key file
    // has been written.
    const long pemBytes = BIO_get_mem_data(pem, &pemData);
    ok = ok && WriteFile(files.key, QByteArray(pemData, static_cast<int>(pemBytes)))
         && WriteFile(files.signature,
                      QByteArray(reinterpret_cast<const char*>(signature.data()), static_cast<int>(signatureBytes)).toBase64());
    BIO_free(pem);
    return ok;
}

// Checks the three files that Make wrote: the PEM public key, the Base64 signature and the
// package. The size handed over is read from the package on disk, and any result other than Valid
// counts as failure.
bool Verify(const QString& dir)
{
    const Files files = FilesIn(dir);
    const AppUpdate::PackageVerifier verifier(ReadFile(files.key));
    return verifier.Verify(files.package, ReadFile(files.signature), QFile(files.package).size())
           == AppUpdate::PackageVerifier::Result::Valid;
}

// On Linux ru_maxrss is in KiB and is a high-water mark for the whole process: it never falls when
// memory is released.
long PeakRssKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

const QString& BenchDir()
{
    // The initializer of the static runs once per process, so both benchmarks share one package
    // however often Google Benchmark calls them. A package left by an earlier run is kept if its
    // size matches exactly; a missing file has size 0 and leads to a new one.
    static const QString dir = [] {
        const QString path = QDir::tempPath() + "/hx-package-signature-bench";
        if (QFile(FilesIn(path).package).size() != kDefaultMegabytes * 1024 * 1024 || !QFile::exists(FilesIn(path).signature)) {
            if (!Make(path, kDefaultMegabytes))
                std::fprintf(stderr, "cannot write the test package in %s\n", qPrintable(path));
        }
        return path;
    }();
    return dir;
}

// Key, signature and size are read before the loop, so an iteration times only Verify, including
// its reading of the package.
void BM_PackageCheck(benchmark::State& state)
{
    const Files files = FilesIn(BenchDir());
    const qint64 size = QFile(files.package).size();
    const AppUpdate::PackageVerifier verifier(ReadFile(files.key));
    const QByteArray signature = ReadFile(files.signature);
    const long peakBefore = PeakRssKiB();
    for (auto _ : state) {
        if (verifier.Verify(files.package, signature, size) != AppUpdate::PackageVerifier::Result::Valid) {
            state.SkipWithError("the package does not verify");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * size);
    // The growth is the rise of the peak during the loop: 60000 KiB before and 60400 after gives
    // 400, and a run that stays below an earlier peak gives 0.
    state.counters["peak_rss_growth_KiB"] = static_cast<double>(PeakRssKiB() - peakBefore);
}

// Each iteration starts a new sha1sum process and waits for it, so process creation is part of the
// measured time.
void BM_Sha1sum(benchmark::State& state)
{
    const Files files = FilesIn(BenchDir());
    const qint64 size = QFile(files.package).size();
    const QByteArray path = QFile::encodeName(files.package);
    for (auto _ : state) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Descriptor 1 of the child goes to /dev/null to keep its digest line out of the
        // benchmark's report.
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        char program[] = "sha1sum";
        // The argument list takes writable char pointers, hence the copy; the extra byte brings
        // along the terminating null.
        std::vector<char> argument(path.constData(), path.constData() + path.size() + 1);
        char* argv[] = {program, argument.data(), nullptr};
        pid_t child = 0;
        int status = 0;
        // The order matters: if the spawn fails, waitpid is not reached, as there is no child to
        // wait for. A child ended by a signal counts as failed, like one with a nonzero exit code.
        if (posix_spawnp(&child, program, &actions, nullptr, argv, environ) != 0
            || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            posix_spawn_file_actions_destroy(&actions);
            state.SkipWithError("sha1sum failed");
            return;
        }
        posix_spawn_file_actions_destroy(&actions);
    }
    state.SetBytesProcessed(state.iterations() * size);
}

// Wall-clock time is what makes the two comparable, since the hashing of sha1sum happens in a
// child whose CPU time is not this process's own.
BENCHMARK(BM_PackageCheck)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Sha1sum)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // Both modes return before Google Benchmark sees the arguments, and report success as exit
    // code 0, so a caller can time one check as a process.
    if (argc >= 3 && std::strcmp(argv[1], "--make") == 0)
        return Make(QString::fromLocal8Bit(argv[2]), argc >= 4 ? std::atoll(argv[3]) : kDefaultMegabytes) ? 0 : 1;
    if (argc >= 3 && std::strcmp(argv[1], "--verify") == 0)
        return Verify(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Only the large package is deleted. The next run then finds the size wrong and writes
    // package, key and signature anew, which keeps the three matching.
    QFile::remove(FilesIn(BenchDir()).package);
    return 0;
}
