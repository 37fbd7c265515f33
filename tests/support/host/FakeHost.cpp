/*
 * Replaces the host's factory lookup: getFactoryFuncById hands out factories whose objects read
 * settings from the current FakeHost and write log lines and progress to it. The constructor sets
 * current and the destructor clears it, so settings and progress objects must not be used once the
 * host is gone. The path and file objects are the real host's.
 */
#include "tests/support/host/FakeHost.h"

#include "host/services/Dateipfad.h"
#include "host/services/FileSystemObject.h"

namespace tamo::test {
namespace {

FakeHost* current = nullptr;

struct FakeEinstellungen : iface::IEinstellungen {
  int getString(const std::string& key, std::string& value) const override {
    const auto found = current->settings.find(key);
    // 1 means not found, and value keeps what it held.
    if (found == current->settings.end()) return 1;
    value = found->second;
    return 0;
  }
  int getInt(const std::string& key, int& value) const override {
    std::string text;
    if (getString(key, text) != 0) return 1;
    value = std::stoi(text);
    return 0;
  }
  int getPath(const std::string& key, std::string& value) const override { return getString(key, value); }
};

struct FakeProgress : iface::IProgressCallback {
  void reportProgress(int phase, unsigned done, unsigned total) override {
    current->progress.push_back({static_cast<unsigned>(phase), done, total});
  }
};

struct FakeLogger : iface::IPluginLogger {
  void log(const std::string& text, int level) override { current->log.push_back(std::to_string(level) + ' ' + text); }
  // The logger is static and outlives each FakeHost, so current may be null here.
  bool isEnabled(int level) const override { return current && current->logLevels.contains(level); }
};

bool yieldsNull(iface::HostFactoryId id) { return current && current->nullFactories.contains(id); }

template <typename Interface, typename Object, iface::HostFactoryId id>
iface::FactoryFunc factory() {
  // id is a template argument, so the lambda captures nothing and converts to a plain function
  // pointer. nullFactories is looked up at each creation, not when the factory is fetched.
  const iface::HostObjectFactory<Interface> create = [](iface::IHostContext*) -> Interface* {
    return yieldsNull(id) ? nullptr : new Object;
  };
  return current ? reinterpret_cast<iface::FactoryFunc>(create) : nullptr;
}

iface::IPluginLogger* logger(const std::string& category) {
  static FakeLogger instance;
  return category != "tamo.plugin2" || yieldsNull(iface::Logger) ? nullptr : &instance;
}

}  // namespace

FakeHost::FakeHost() { current = this; }

FakeHost::~FakeHost() { current = nullptr; }

}  // namespace tamo::test

namespace tamo::plugin2::iface {

FactoryFunc getFactoryFuncById(unsigned id) {
  // A missing factory is a null function; one in nullFactories is a function that returns null.
  if (test::current && test::current->missingFactories.contains(static_cast<HostFactoryId>(id))) return nullptr;
  switch (id) {
    case Einstellungen:
      return test::factory<IEinstellungen, test::FakeEinstellungen, Einstellungen>();
    case Dateipfad:
      return test::factory<IDateipfad, host::Dateipfad, Dateipfad>();
    case FileSystemObject:
      return test::factory<IFileSystemObject, host::FileSystemObject, FileSystemObject>();
    case ProgressCallback:
      return test::factory<IProgressCallback, test::FakeProgress, ProgressCallback>();
    case Logger:
      return reinterpret_cast<FactoryFunc>(&test::logger);
    default:
      return nullptr;
  }
}

}  // namespace tamo::plugin2::iface
