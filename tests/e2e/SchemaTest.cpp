/*
 * Validates the example filings, and altered copies of them, with Xerces against the two schemas
 * that the plugin hands out, one for the envelope and one for the payload. A `Validator` writes
 * the schemas to a temporary tree, compiles one into the grammar cache of its reader and then
 * returns the complaints about each document as one string, empty if there are none. The tests
 * therefore compare with the empty string: sound documents must yield it, and changed ones must
 * not.
 */
#include <filesystem>
#include <memory>
#include <tuple>

#include <gmock/gmock.h>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/validators/common/Grammar.hpp>

#include "host/cli/Request.h"
#include "tests/e2e/EndToEnd.h"
#include "tests/support/TemporaryDirectory.h"
#include "util/xml/Transcoding.h"
#include "util/xml/XPath.h"

namespace tamo::test {
namespace {

using xercesc::XMLUni;

/// Declares one element that may hold anything.
std::string headerSchema(const std::string& element) {
  // The contents are skipped by the validation, so a header may hold elements that no schema
  // declares, but it needs at least one, since `minOccurs` defaults to 1.
  return R"(<schema xmlns="http://www.w3.org/2001/XMLSchema"><element name=")" + element + R"("><complexType>
    <sequence><any processContents="skip" maxOccurs="unbounded"/></sequence><attribute name="version"/>
    </complexType></element></schema>)";
}

/// Compiles one of the schemas that the service hands out.
class Validator : xercesc::DefaultHandler {
 public:
  explicit Validator(const std::string& schema) {
    const host::Plugin plugin(host::Plugin::besideProgram());
    const TemporaryDirectory files;
    // The schemas of the service lie three folders deep and those of the headers in a folder at
    // the top, so a relative path from the former climbs three levels to reach the latter.
    for (const char* folder : {"a/b/c", "QueltoBasisSchema"}) std::filesystem::create_directories(files / folder);
    files.write("QueltoBasisSchema/th000011_extern.xsd", headerSchema("TransferHeader"));
    files.write("QueltoBasisSchema/ndh000011.xsd", headerSchema("NutzdatenHeader"));
    for (const std::string name : {"quelto11_UStA_201701_extern.xsd", "usta_201701.xsd"}) {
      files.write("a/b/c/" + name, host::inflateSchema(*plugin.createSchemaResolver(), name));
    }

    // The handler must be set before the grammar is loaded, so that faults of the schema itself
    // are collected too and show in the check at the end.
    reader_->setErrorHandler(this);
    reader_->setFeature(XMLUni::fgSAX2CoreValidation, true);
    reader_->setFeature(XMLUni::fgXercesSchemaFullChecking, true);
    reader_->setFeature(XMLUni::fgXercesUseCachedGrammarInParse, true);
    // The last argument puts the grammar into the cache, from which the feature set above lets
    // each parse take it. The temporary files can thus vanish when the constructor ends.
    reader_->loadGrammar((files / ("a/b/c/" + schema)).c_str(), xercesc::Grammar::SchemaGrammarType, true);
    EXPECT_EQ(complaints_, "");
  }

  std::string complaintsAbout(const std::string& document) {
    // Clearing first keeps the answers independent, so one validator serves many documents.
    complaints_.clear();
    reader_->parse(xercesc::MemBufInputSource(reinterpret_cast<const XMLByte*>(document.data()), document.size(), ""));
    return complaints_;
  }

 private:
  // Warnings and fatal errors end up here as well. None of them throws, so even a document that is
  // not well-formed is answered with text.
  void error(const xercesc::SAXParseException& e) override {
    complaints_ += util::xml::StrX(e.getMessage(), true).str();
  }
  void warning(const xercesc::SAXParseException& e) override { error(e); }
  void fatalError(const xercesc::SAXParseException& e) override { error(e); }

  // Must stay before `reader_`: members are built in this order and destroyed in reverse, and
  // Xerces has to be initialised for as long as a reader exists.
  util::xml::XercesPlatform platform_;
  std::unique_ptr<xercesc::SAX2XMLReader> reader_{xercesc::XMLReaderFactory::createXMLReader()};
  std::string complaints_;
};

std::string payloadOf(const std::string& envelope) {
  // The fragment has no XML declaration of its own. Without one the parser would take the bytes
  // for UTF-8 and stumble over umlauts.
  return R"(<?xml version="1.0" encoding="ISO-8859-15"?>)" + util::xml::getFragmentByXPath(envelope, "//Nutzdaten");
}

TEST(Schemas, PassTheSoundExamplesInTheEnvelopeAndAlone) {
  Validator envelope("quelto11_UStA_201701_extern.xsd");
  Validator payload("usta_201701.xsd");
  for (const char* name : {"voranmeldung", "dauerfristverlaengerung", "sondervorauszahlung", "sammellieferung"}) {
    EXPECT_EQ(envelope.complaintsAbout(example(name)), "") << name;
    EXPECT_EQ(payload.complaintsAbout(payloadOf(example(name))), "") << name;
  }
  EXPECT_NE(envelope.complaintsAbout(example("fehlerhaft")), "");
  EXPECT_NE(payload.complaintsAbout(payloadOf(example("fehlerhaft"))), "");
}

TEST(Schemas, RefuseAWrongStructure) {
  // Each pair is applied alone to the sound example, so a complaint can come from nothing but that
  // change.
  const std::pair<const char*, const char*> faults[] = {{"201701", "201601"},
                                                        {" art=\"UStVA\"", ""},
                                                        {"Kz41", "Kz40"},
                                                        {"<Kz83>1095.44</Kz83>", ""},
                                                        {"</Steuerfall>", "<Dauerfristverlaengerung/></Steuerfall>"},
                                                        {"</Nutzdaten>", "</Nutzdaten><Nutzdaten/>"},
                                                        {"schema/v11", "schema/v8"}};
  Validator envelope("quelto11_UStA_201701_extern.xsd");
  for (const auto& [from, to] : faults) {
    EXPECT_NE(envelope.complaintsAbout(edited(example("voranmeldung"), from, to)), "") << from;
  }
}

TEST(Schemas, FollowTheFormatsOfTheFields) {
  using Values = std::vector<std::string>;
  // Each field comes with values to accept and values to refuse, mostly close to a limit: Kz81
  // takes thirteen digits but not fourteen, a street 30 characters but not 31. Kz09 with 5 + 91 =
  // 96 characters is too long. `Steuernummer` has no good values here; the bad ones are one with a
  // fifth digit other than 0 and one with twelve digits.
  const std::tuple<std::string, Values, Values> fields[] = {
      {"Kz81", {"0", "-9999999999999"}, {"", "-0", "+1", "01", "1.00", "10000000000000"}},
      {"Kz83", {"0.00", "-0.01", "99999999999.99"}, {"1", "1.5", "1,50", "-0.00", "100000000000.00"}},
      {"Zeitraum", {"12", "41"}, {"1", "13", "45"}},
      {"Kz09", {"12345*****", "12345*a*b*c*d*e*f"}, {"1234", "12345****", "12345" + std::string(91, '*')}},
      {"Steuernummer", {}, {"9181181508155", "918108150815"}},
      {"Erstellungsdatum", {"19000101"}, {"18991231", "20171301"}},
      {"Strasse", {"€Šÿ\n", std::string(30, 'x')}, {"a\tb", "\xA0", "&#x3B1;", std::string(31, 'x')}}};
  Validator envelope("quelto11_UStA_201701_extern.xsd");
  const std::string sound = example("voranmeldung");
  for (const auto& [field, good, bad] : fields) {
    for (const std::string& value : good) {
      // The path `//` finds the field at any depth, and the value is set in a copy, so `sound`
      // serves every round.
      EXPECT_EQ(envelope.complaintsAbout(util::xml::transformXml(sound, "//" + field, value)), "") << value;
    }
    for (const std::string& value : bad) {
      EXPECT_NE(envelope.complaintsAbout(util::xml::transformXml(sound, "//" + field, value)), "") << value;
    }
  }
}

}  // namespace
}  // namespace tamo::test
