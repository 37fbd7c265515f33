#include "rules/xml/NutzdatenHandler.h"

#include <cstddef>
#include <utility>

#include <xercesc/sax/SAXParseException.hpp>

namespace queltorules_30_0 {
namespace {

// Every value is stored, looked up and reported under its whole path. A deep path under a long namespace is sound; what
// many small elements under a long name would cost is bounded by the paths of all elements together. A sound payload
// stays far below both.
constexpr int kMaxTiefe = 256;
constexpr std::size_t kMaxPfadlaengen = 32'000'000;

constexpr std::u16string_view kZusatzdaten = u"Zusatzdaten";

}  // namespace

NutzdatenHandler::NutzdatenHandler(const XMLReaderErgebnis& ergebnis, ILogger& logger,
                                   std::vector<XMLReaderFehler>& fehler, xercesc::XMLTranscoder& transcoder)
    : ergebnis_(ergebnis), logger_(logger), fehler_(fehler), transcoder_(transcoder) {}

void NutzdatenHandler::startElement(const XMLCh* uri, const XMLCh* lokalerName, const XMLCh* name,
                                    const xercesc::Attributes& attribute) {
  if (++tiefe_ > kMaxTiefe) brichAb("Die Elemente sind tiefer als " + std::to_string(kMaxTiefe) + " verschachtelt.");
  inhalt_.clear();
  offenesBlatt_ = true;

  const StartTag tag{uri, lokalerName, name, attribute, tiefe_ == 1};
  if (!pruefeStartTag(tag)) return;
  if (zusatzdatenTiefe_ != 0) {
    zusatzdatenName_ = text(name);
  } else if (name == kZusatzdaten) {
    zusatzdatenTiefe_ = tiefe_;
    zusatzdatenUmgeschaltet(true);
  } else {
    betritt(tag);
  }
}

void NutzdatenHandler::characters(const XMLCh* zeichen, XMLSize_t laenge) {
  if (offenesBlatt_) inhalt_.append(zeichen, laenge);
}

void NutzdatenHandler::endElement(const XMLCh* /*uri*/, const XMLCh* lokalerName, const XMLCh* /*name*/) {
  if (std::exchange(offenesBlatt_, false)) beendeBlatt(lokalerName);
  if (zusatzdatenTiefe_ == 0) {
    schliesse();
  } else if (zusatzdatenTiefe_ == tiefe_) {
    zusatzdatenTiefe_ = 0;
    zusatzdatenUmgeschaltet(false);
  }
  --tiefe_;
}

void NutzdatenHandler::beendeBlatt(const XMLCh* lokalerName) {
  const std::string wert = transcodiere(inhalt_.data(), inhalt_.size(), transcoder_);
  if (zusatzdatenTiefe_ == 0) {
    nimmBlatt(lokalerName, wert);
    return;
  }
  if (!ergebnis_.Zusatzdaten) brichAb("Übergebene XMLReaderErgebnis#Zusatzdaten darf nicht NULL sein");
  zusatzdatumGelesen(zusatzdatenName_, wert);
  ergebnis_.Zusatzdaten->try_emplace(zusatzdatenName_, wert);
}

void NutzdatenHandler::startDTD(const XMLCh* /*name*/, const XMLCh* /*publicId*/, const XMLCh* /*systemId*/) {
  brichAb("Eine DTD ist nicht erlaubt.");
}

void NutzdatenHandler::warning(const xercesc::SAXParseException& fehler) {
  if (logger_.isWarnEnabled()) logger_.warn(text(fehler.getMessage()));
}

void NutzdatenHandler::error(const xercesc::SAXParseException& fehler) {
  if (logger_.isErrorEnabled()) logger_.error(text(fehler.getMessage()));
}

void NutzdatenHandler::fatalError(const xercesc::SAXParseException& fehler) {
  error(fehler);
  throw fehler;
}

void NutzdatenHandler::oeffne(std::string_view schritt) {
  pfad_.oeffne(schritt);
  pfadlaengen_ += pfad_.getText().size();
  if (pfadlaengen_ > kMaxPfadlaengen) {
    brichAb("Die Pfade aller Elemente sind zusammen länger als " + std::to_string(kMaxPfadlaengen) + " Zeichen.");
  }
}

void NutzdatenHandler::melde(const std::string& zeile, XMLReaderFehler fehler) {
  if (logger_.isErrorEnabled()) logger_.error(zeile);
  fehler_.push_back(std::move(fehler));
}

void NutzdatenHandler::brichAb(const std::string& meldung) {
  fatalError(xercesc::SAXParseException(XMLChText(meldung, transcoder_).get(), nullptr, nullptr, 0, 0));
}

}  // namespace queltorules_30_0
