/*
 * Makes damaged texts out of a few example filings, each from its seed alone. The constructor
 * loads the examples and the element names; mutant() seeds the generator, picks an example and
 * damages it in one or more rounds, searching for the elements anew in each because every change
 * shifts their positions. All choices draw from the one generator, so the order of the draws and
 * of the table entries is part of the result: changing either gives old seeds new texts.
 */
#include "tests/e2e/Mutator.h"

#include <algorithm>
#include <string_view>

#include "tests/e2e/EndToEnd.h"

namespace tamo::test {
namespace {

// clang-format off
constexpr std::string_view kMarkup[] = {
    "<", ">", "/", "&", "\"", "'", "=", ":", " ", "\r", {"\0", 1}, "]]>", "<![CDATA[", "<!--", "-->", "<?", "?>", "<a>",
    "</a>", "<a/>", "<!-- -->", "<?a b?>", "<?xml version='1.0'?>", "<!DOCTYPE Quelto>", "<!DOCTYPE a [<!ENTITY e 'x'>]>",
    "&e;", "&#0;", "&#1;", "&#xD800;", "&#xFFFE;", "&#x110000;", "\xEF\xBB\xBF"};

// Each entry starts with white space because damageTags() puts it directly behind whatever the
// start tag already holds.
constexpr std::string_view kAttributes[] = {
    " a='1'", " a='>'", " id='L'", "\nversion = '10'", " art='&#x3B1;'", " xmlns=''", " xmlns:p='u' p:id='1'", " p:a=''",
    " xml:lang='de'", " xmlns:i='http://www.w3.org/2001/XMLSchema-instance' i:nil='true'"};

// These go into the text unescaped, so references, the CDATA section and the comment in the last
// entry reach the parser as markup. Some numbers lie at the edge of a type: 2147483648 is one more
// than a 32-bit int holds.
constexpr std::string_view kValues[] = {
    "", " ", "0", "1", "-0", "-0.05", "+1", "007", "1.", ".5", "1,50", "1e9", "12", "13", "41", "44", "2016", "9999",
    "2147483648", "-9223372036854775808", "99999999999.99", "00000000", "20170229", "20171231", "99991231", "null",
    "1121", "1121081508150", "9900000000000", "12345*****", "12345*Rat*Dipl.*030*4711*Mandant", "a@example.org",
    "..", "../x", "%t%s%n", "${feld.wert}", "$Feld$", "(\\", "Äß € §Šœ", "\x80\xA0\xAD", "&lt;&amp;", "a&#10;b&#9;c&#13;",
    "&#x3B1;", "&#x1F600;", "<![CDATA[<1>]]>", "1<!-- -->2"};
// clang-format on

}  // namespace

Mutator::Mutator()
    : names_(valuesAt(host::readFile(TAMO_SOURCE_DIR "/plugin/ustva/usta_201701.xsd"), "//element/@name")) {
  for (const char* name :
       {"voranmeldung", "dauerfristverlaengerung", "sondervorauszahlung", "sammellieferung", "fehlerhaft"}) {
    examples_.push_back(example(name));
  }
  std::ranges::copy_if(names_, std::back_inserter(kennzahlen_),
                       [](const auto& name) { return name.starts_with("Kz"); });
  // The schema supplies the payload's names, so those around it are added by hand. The prefix of
  // p:a is one that an entry of kAttributes declares.
  names_.insert(names_.end(), {"Zusatzdaten", "Nutzdaten", "Nutzdatenblock", "NutzdatenHeader", "DatenTeil", "p:a"});
}

std::string Mutator::mutant(std::uint64_t seed) {
  // The standard fixes the sequence of mt19937_64, and below() takes a plain remainder; the
  // distributions of the standard library may differ from one implementation to the next.
  random_.seed(seed);
  std::string text = oneOf(examples_);
  do {
    std::vector<Element> elements = elementsOf(text);
    // Once no element can be made out, only the bytes are left to damage. Otherwise 2 in 10 rounds
    // damage bytes, 1 tags, 2 the structure, 2 add a Kennzahl and 3 change a value.
    const std::size_t kind = elements.empty() ? 0 : below(10);
    if (kind < 2) {
      damageBytes(text);
    } else if (kind < 3) {
      damageTags(text, oneOf(elements));
    } else if (kind < 5) {
      damageStructure(text, oneOf(elements));
    } else if (kind < 7) {
      addKennzahl(text);
    } else {
      // Keeps the leaves: the first '<' behind the start tag must be that of the end tag. An
      // element with a child, a comment or a CDATA section drops out, so a new value never
      // overwrites markup.
      std::erase_if(elements, [&](const Element& one) { return text.find('<', one.content) != one.endTag; });
      if (!elements.empty()) damageValue(text, oneOf(elements));
    }
  } while (below(5) < 2);
  return text;
}

/// Those that can still be made out; the text need not be XML any more.
std::vector<Mutator::Element> Mutator::elementsOf(const std::string& text) {
  std::vector<Element> elements;
  for (auto start = text.find('<'); start != std::string::npos; start = text.find('<', start + 1)) {
    const std::size_t close = text.find('>', start);
    if (close == std::string::npos) break;
    // Passes over end tags, comments, declarations and processing instructions, since '/', '!' and
    // '?' all sort before 'A'.
    if (text[start + 1] < 'A') continue;
    const std::string name = text.substr(start + 1, text.find_first_of(" >", start) - start - 1);
    // Takes the nearest end tag of that name, so an outer element with an inner one of the same
    // name ends at the inner one's tag. For <a/> the name comes out as "a/", no end tag matches
    // and the element is left out.
    const std::size_t endTag = text.find("</" + name + '>', close);
    // In <a>1</a> the four positions are 0, 3, 4 and 8; the 3 added at the end stands for the
    // characters "</" and ">".
    if (endTag != std::string::npos) elements.push_back({start, close + 1, endTag, endTag + name.size() + 3, name});
  }
  return elements;
}

void Mutator::damageBytes(std::string& text) {
  // The position may be the very end, where replacing appends a byte and erasing does nothing.
  const std::size_t at = below(text.size() + 1);
  const std::size_t kind = below(8);
  if (kind < 3) {
    text.replace(at, 1, 1, static_cast<char>(below(256)));
  } else if (kind < 6) {
    text.insert(at, oneOf(kMarkup));
  } else {
    text.erase(at, kind == 6 ? 1 + below(8) : std::string::npos);
  }
}

void Mutator::damageTags(std::string& text, const Element& element) {
  const std::size_t kind = below(8);
  if (kind < 3) {
    // The character before the content is the '>' of the start tag, so the attribute lands inside
    // the tag.
    text.insert(element.content - 1, oneOf(kAttributes));
    return;
  }
  const std::string& name = oneOf(names_);
  // The end tag is renamed first, as a new name of another length at the front would shift its
  // position. One kind in eight renames only the start tag, which breaks the pairing unless the
  // same name is drawn.
  if (kind < 7) text.replace(element.endTag + 2, element.name.size(), name);
  text.replace(element.start + 1, element.name.size(), name);
}

void Mutator::damageValue(std::string& text, const Element& leaf) {
  std::string value = text.substr(leaf.content, leaf.endTag - leaf.content);
  const std::size_t at = below(value.size() + 1);
  const std::size_t kind = below(6);
  if (kind < 2) {
    value = anyValue();
  } else if (kind < 4) {
    value.insert(at, anyValue());
  } else if (kind < 5) {
    value.replace(at, 1, std::to_string(below(10)));
  } else {
    // Gives 2, 4, 8 and so on up to 256 copies of the value, to try its length limits.
    value = repeated(value, std::size_t{2} << below(8));
  }
  text.replace(leaf.content, leaf.endTag - leaf.content, value);
}

/// Drops or repeats the element, or puts one of any example beside it.
void Mutator::damageStructure(std::string& text, const Element& element) {
  const std::string whole = text.substr(element.start, element.end - element.start);
  const std::size_t kind = below(4);
  if (kind < 2) {
    text.erase(element.start, whole.size());
  } else if (kind < 3) {
    text.insert(element.start, repeated(whole, 1 + below(3)));
  } else {
    const std::string& donor = oneOf(examples_);
    // Copied, because the list it is picked from is gone after this statement. Every example must
    // hold at least one element, or below() would divide by zero.
    const Element graft = oneOf(elementsOf(donor));
    text.insert(element.start, donor, graft.start, graft.end - graft.start);
  }
}

void Mutator::addKennzahl(std::string& text) {
  const std::string& name = oneOf(kennzahlen_);
  // The new element goes before the first or the last Kennzahl, among its own kind. A text that
  // has lost all of them stays unchanged in this round.
  const std::size_t at = below(2) == 0 ? text.find("<Kz") : text.rfind("<Kz");
  if (at != std::string::npos) text.insert(at, '<' + name + '>' + anyAmount() + "</" + name + '>');
}

std::string Mutator::anyValue() { return below(5) == 0 ? anyAmount() : std::string(oneOf(kValues)); }

std::string Mutator::anyAmount() {
  std::string amount = below(4) == 0 ? "-" : "";
  const std::string digits = std::to_string(random_());
  amount += below(4) == 0 ? "1" : digits.substr(0, 1 + below(14));
  // Adding 100 and cutting off the first digit keeps the leading zero: 7 becomes 107 and then
  // "07", so there are always two decimals.
  if (below(2) == 0) amount += '.' + std::to_string(100 + below(100)).substr(1);
  return amount;
}

}  // namespace tamo::test
