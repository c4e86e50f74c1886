// Commands that make a test's own certificate authority trusted in the Wine prefix, and not again.
#include <windows.h>
#include <wincrypt.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "e2e/driver/commands.h"
#include "platform/win32/owned_handle.h"
#include "platform/win32/wide_text.h"

namespace zephyrin::driver {
namespace {

// CertCloseStore takes a flags argument as well; this wrapper gives it the one-argument form that
// OwnedHandle is used with here.
bool CloseStore(HCERTSTORE store) { return CertCloseStore(store, 0) != FALSE; }
using OwnedStore = OwnedHandle<HCERTSTORE, CloseStore>;
using OwnedCertificate = OwnedHandle<PCCERT_CONTEXT, CertFreeCertificateContext>;

// The machine's trusted roots, where the HTTPS client looks.
OwnedStore OpenRoots() {
  // Opened without the read-only flag, because the commands add to the store and delete from it.
  // The caller has to check for a null handle.
  return OwnedStore(CertOpenStore(CERT_STORE_PROV_SYSTEM_W, 0, 0, CERT_SYSTEM_STORE_LOCAL_MACHINE, L"ROOT"));
}

// Reads the whole file in binary mode, so no byte is altered as a line ending. An empty file is
// refused here, before any store is opened.
bool ReadDer(Session& session, const std::string& path, std::vector<BYTE>& der) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return session.Fail("cannot read " + path);
  der.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (der.empty()) return session.Fail(path + " is empty");
  return true;
}

// The certificate file's bytes and the open root store, both needed by either command.
bool ReadDerAndOpenRoots(Session& session, const std::string& path, std::vector<BYTE>& der, OwnedStore& roots) {
  // The failing step has already reported its error, so callers just return false.
  if (!ReadDer(session, path, der)) return false;
  roots = OpenRoots();
  if (!roots.get()) return session.Fail("cannot open the root store (error " + std::to_string(GetLastError()) + ")");
  return true;
}

bool TrustRoot(Session& session, const Command& command) {
  std::vector<BYTE> der;
  OwnedStore roots;
  if (!ReadDerAndOpenRoots(session, command[1], der, roots)) return false;
  // Replacing an existing entry makes the command repeatable: trusting the same certificate twice
  // succeeds and leaves one copy. The null last argument asks for no context back, so there is
  // none to free.
  if (!CertAddEncodedCertificateToStore(roots.get(), X509_ASN_ENCODING, der.data(), static_cast<DWORD>(der.size()),
                                        CERT_STORE_ADD_REPLACE_EXISTING, nullptr)) {
    return session.Fail("cannot add " + command[1] + " (error " + std::to_string(GetLastError()) + ")");
  }
  session.Print("trusted");
  return true;
}

// Takes the certificate file rather than a name, so that exactly this certificate is looked up and
// others with a similar subject stay.
bool DistrustRoot(Session& session, const Command& command) {
  std::vector<BYTE> der;
  OwnedStore roots;
  if (!ReadDerAndOpenRoots(session, command[1], der, roots)) return false;
  // The search compares against a certificate context, so the bytes are decoded first; this is
  // also where a file that holds no certificate is turned down.
  const OwnedCertificate wanted(
      CertCreateCertificateContext(X509_ASN_ENCODING, der.data(), static_cast<DWORD>(der.size())));
  if (!wanted.get()) return session.Fail(command[1] + " is no certificate");
  // A plain pointer rather than an OwnedCertificate, since the delete call below takes the context
  // over and an owner would free it again.
  PCCERT_CONTEXT found = CertFindCertificateInStore(roots.get(), X509_ASN_ENCODING, 0, CERT_FIND_EXISTING,
                                                    wanted.get(), nullptr);
  // Finding nothing counts as success, so a test can clean up even if the certificate was never
  // added or is already gone.
  if (!found) {
    session.Print("not trusted");
    return true;
  }
  // CertDeleteCertificateFromStore frees the context it is given, whatever it returns.
  if (!CertDeleteCertificateFromStore(found)) {
    return session.Fail("cannot remove " + command[1] + " (error " + std::to_string(GetLastError()) + ")");
  }
  session.Print("removed");
  return true;
}

}  // namespace

// Each command takes exactly one argument, the file that its handler reads as command[1].
void AddCertificateCommands(std::vector<CommandSpec>& commands) {
  commands.insert(commands.end(),
                  {
                      {"trust-root", "DER_FILE", "adds the certificate to the machine's trusted roots", 1, 1,
                       TrustRoot},
                      {"distrust-root", "DER_FILE", "removes the certificate from the machine's trusted roots", 1,
                       1, DistrustRoot},
                  });
}

}  // namespace zephyrin::driver
