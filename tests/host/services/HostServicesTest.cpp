#include <memory>

#include <gmock/gmock.h>

#include "host/api/HostFactory.h"
#include "host/api/IDateipfad.h"
#include "host/api/IEinstellungen.h"
#include "host/api/IFileSystemObject.h"
#include "host/services/HostContext.h"
#include "host/services/Utf8.h"
#include "tests/support/TemporaryDirectory.h"

namespace tamo::host {
namespace {

template <class Interface>
std::unique_ptr<Interface> create(iface::HostFactoryId id, HostContext* context = nullptr) {
  const auto factory = reinterpret_cast<iface::HostObjectFactory<Interface>>(iface::getFactoryFuncById(id));
  return std::unique_ptr<Interface>(factory(context));
}

TEST(HostServices, SettingsComeFromTheContext) {
  HostContext context;
  context.settings = {{"zahl", "-3"}, {"text", "x"}};
  const auto settings = create<iface::IEinstellungen>(iface::Einstellungen, &context);
  int value = 0;
  EXPECT_EQ(settings->getInt("zahl", value), 0);
  EXPECT_NE(settings->getInt("text", value), 0);
  EXPECT_NE(settings->getInt("fehlt", value), 0);
  EXPECT_EQ(value, -3);
  EXPECT_EQ(create<iface::IEinstellungen>(iface::Einstellungen), nullptr);
  EXPECT_EQ(iface::getFactoryFuncById(6), nullptr);
}

TEST(HostServices, APathIsPutTogetherAsItWasSplit) {
  const auto pfad = create<iface::IDateipfad>(iface::Dateipfad);
  std::string verzeichnis;
  std::string basisname;
  std::string endung;
  for (const auto& [name, expected] : {std::pair{"/a.b/c.d.pdf", "/a.b/c.d_T.pdf"}, {"c", "c_T"}}) {
    pfad->setPfad(name);
    ASSERT_TRUE(pfad->zerlege(verzeichnis, basisname, endung));
    pfad->setPfad(verzeichnis);
    pfad->setDateiname(basisname + "_T", endung);
    EXPECT_EQ(pfad->getPfad(), expected);
  }
  pfad->setPfad("/a/");
  EXPECT_FALSE(pfad->zerlege(verzeichnis, basisname, endung));
}

TEST(HostServices, CreatingAFileNeverHarmsAnExistingOne) {
  const test::TemporaryDirectory directory;
  const auto file = create<iface::IFileSystemObject>(iface::FileSystemObject);
  std::string inhalt;
  file->setPath(directory.write("a.pdf", "old"));
  EXPECT_FALSE(file->erzeuge());
  EXPECT_TRUE(file->readContent(inhalt));
  EXPECT_EQ(inhalt, "old");

  EXPECT_TRUE(file->entferne(0));
  EXPECT_FALSE(file->isAccessible(iface::IFileSystemObject::Vorhanden));
  EXPECT_TRUE(file->erzeuge());
  EXPECT_EQ(file->getArt(), iface::IFileSystemObject::Datei);

  file->setPath(directory.path());
  EXPECT_EQ(file->getArt(), iface::IFileSystemObject::Anderes);
  EXPECT_FALSE(file->readContent(inhalt));
}

TEST(Utf8, ConvertsAllOfIso885915AndNothingElse) {
  const std::string utf8 = reinterpret_cast<const char*>(u8"a§ßÿ€ŠšŽžŒœŸ");
  EXPECT_EQ(toUtf8("a§ßÿ€ŠšŽžŒœŸ"), utf8);
  EXPECT_EQ(fromUtf8(utf8), "a§ßÿ€ŠšŽžŒœŸ");
  for (const char* text : {"\xC2\xA4", "\xC3", "\xE4"}) EXPECT_EQ(fromUtf8(text), std::nullopt);
}

}  // namespace
}  // namespace tamo::host
