/*
 * Walks a parsed page description together with the data and collects the lines to be laid out.
 * Classes named by the description are created first, then global variables are set, the fixed
 * outputs go to the head and the forms to the running lines. Variables live in scopes of the
 * shared FormatState: a node opens one, its lines are filled from it, and it is closed after the
 * node's children. Attendants are called around each visited node and can change the state before
 * its lines are made.
 */
#include "host/print/Interpreter.h"

#include <algorithm>
#include <utility>

#include "host/api/print/FormatConditionalAssignmentPredicate.h"
#include "host/api/print/FormatFixationExternalClass.h"
#include "host/api/print/PrintVariablen.h"
#include "host/print/References.h"

namespace tamo::print2 {
namespace {

// Each variable is set before the next text is expanded, so a text can refer to earlier ones in
// the list: with a = "x", the text "${a}y" for b gives "xy".
void define(const VariableList& variables, FormatStateVariables& scope) {
  for (const auto& [name, text] : variables) scope.setStringVariable(name, expandReferences(text, scope));
}

// The line's own setting wins over the variable, and the variable over the default.
Druckbereich druckbereichOf(const Zeile& zeile, const FormatStateVariables& scope) {
  if (zeile.druckbereich) return *zeile.druckbereich;
  const std::string text = scope.getStringVariable("druckbereich").value_or("1-");
  const auto bereich = Druckbereich::parse(text);
  if (!bereich) throw PrintError("template: the variable druckbereich cannot be \"" + text + '"');
  return *bereich;
}

/// Nothing when every text of the line is skipped.
std::optional<ContentLine> fill(const Zeile& zeile, const FormatStateVariables& scope) {
  // The line points to its Zeile and Text objects, so the description must outlive the content.
  ContentLine line{.format = &zeile, .druckbereich = druckbereichOf(zeile, scope), .platzDavor = zeile.platzDavor};
  for (const Text& text : zeile.texte) {
    std::string value = scope.getStringVariable(text.inhalt).value_or("");
    if (!value.empty() || !text.ignoriereKeinInhalt) line.values.push_back({&text, std::move(value)});
  }
  // A line that has no texts by design is kept, for instance for its space; one that lost all of
  // its texts is dropped.
  if (line.values.empty() && !zeile.texte.empty()) return std::nullopt;
  return line;
}

// Good for one run, which moves the content out. The state must already hold the data-set service,
// because the constructor looks it up and the walk uses it unchecked.
class Interpreter {
 public:
  Interpreter(const PageDescription& description, const AllocatorRegistry& classes, FormatState& state)
      : description_(description),
        classes_(classes),
        state_(state),
        global_(state.getVariables(SCOPE_GLOBAL)),
        data_(findeDataSetService(&state)) {}

  Content run() && {
    for (const Komponente& komponente : description_.attendants) addAttendant(komponente);
    // Runs before the global variables are defined, so that their texts can refer to what the
    // fixation classes export. A global variable of the same name then overwrites the export.
    for (const Fixierungsklasse& klasse : description_.fixierungsklassen) runFixation(klasse);
    define(description_.globaleVariablen, *global_);
    for (const DescriptionNode& ausgabe : description_.ausgaben) {
      define(ausgabe.variables, state_.openScope());
      emit(ausgabe, content_.head);
      state_.closeScope();
    }
    walkRunningData();
    // The same objects that were evaluated at the start are finalized, which is why fixations_
    // keeps them.
    for (const auto& fixation : fixations_) fixation->finalize(&state_);
    return std::move(content_);
  }

 private:
  void addAttendant(const Komponente& komponente) {
    const auto& attendant = attendants_.emplace_back(classes_.create<IteratorAttendant>(komponente.klassenname));
    attendant->setKomponentenName(komponente.name);
    attendant->setKomponentenNummer(komponente.nummer);
    attendant->setKonfiguration(new SimplyTypedMap(komponente.settings));
  }

  void runFixation(const Fixierungsklasse& klasse) {
    const auto& fixation = fixations_.emplace_back(classes_.create<FormatFixationExternalClass>(klasse.klassenname));
    // Both maps end with this function, so the class must not keep their addresses.
    SimplyTypedMap konfiguration(klasse.settings);
    SimplyTypedMap exported;
    fixation->evaluate(&state_, klasse.exportvariablen, &konfiguration, &exported);
    for (const auto& [name, value] : exported.getEntries()) global_->setStringVariable(name, value);
  }

  void walkRunningData() {
    // An empty node stands for the whole run, since the two iteration hooks belong to no element.
    const DescriptionNode whole;
    state_.openScope();
    notify(&IteratorAttendant::beginIteration, whole);
    for (const DescriptionNode& vordruck : description_.vordrucke) walk(vordruck);
    notify(&IteratorAttendant::endIteration, whole);
    state_.closeScope();
  }

  void walk(const DescriptionNode& node) {
    // Static content is shown even though it has no value, but it does not count as one: a block
    // with nothing but static content is skipped together with it.
    if (node.kind != DescriptionNode::StatischerInhalt && !hasValue(node)) return;
    define(node.variables, state_.openScope());
    switch (node.kind) {
      case DescriptionNode::Vordruck:
        // Counts only forms that are printed. If the second of three has no value, the third gets
        // number 2.
        visit(node, &IteratorAttendant::beginPrintout, &IteratorAttendant::endPrintout, ++vordruckNr_);
        break;
      case DescriptionNode::Block:
        visit(node, &IteratorAttendant::beginBlock, &IteratorAttendant::endBlock);
        break;
      case DescriptionNode::Feld:
        visitField(node);
        break;
      default:
        visit(node, &IteratorAttendant::beginStaticField, &IteratorAttendant::endStaticField);
    }
    state_.closeScope();
  }

  /// Whether the node is a field with a value, or has one beneath it.
  bool hasValue(const DescriptionNode& node) const {
    if (node.kind == DescriptionNode::Feld) return data_->getFeld(node.feldId) != nullptr;
    return std::ranges::any_of(node.children, [this](const DescriptionNode& child) { return hasValue(child); });
  }

  void visitField(const DescriptionNode& node) {
    // Not null, because walk has already found a value for this node.
    const BaseIntrusivePtr<DataField> feld = data_->getFeld(node.feldId);
    data_->setAktuellesFeld(feld);
    visit(node, &IteratorAttendant::beginField, &IteratorAttendant::endField, feld.get());
    data_->setAktuellesFeld(nullptr);
    // Set only after the visit, so while a field is visited the variable still names the last
    // earlier field's Sachbereich. With 10, none and 20 in turn, the third field sees 10 and can
    // tell that a new one begins.
    if (feld->hatSachbereich()) global_->setStringVariable(CONTEXT_KEY_LETZTER_SB, feld->getSachbereich());
  }

  template <class Begin, class End, class... Arguments>
  void visit(const DescriptionNode& node, Begin begin, End end, Arguments... arguments) {
    // The begin hooks come before the lines, so variables they set can still show up there. The
    // end hooks wait for all children.
    notify(begin, node, arguments...);
    emit(node, content_.running);
    for (const DescriptionNode& child : node.children) walk(child);
    notify(end, node);
  }

  template <class Hook, class... Arguments>
  void notify(Hook hook, const DescriptionNode& node, Arguments... arguments) {
    for (const auto& attendant : attendants_) ((*attendant).*hook)(&state_, &node, arguments...);
  }

  /// Adds the lines of the node's template, with the variables that are visible now.
  void emit(const DescriptionNode& node, std::vector<ContentLine>& flow) {
    const Vorlage* vorlage = choose(description_.formatvorlagen[node.vorlage]);
    // Without a matching alternative the node has no lines of its own, but its children are still
    // walked.
    if (vorlage == nullptr) return;
    // The last chosen template that has a range decides for the whole content.
    if (vorlage->laufdatenbereich) content_.bereich = *vorlage->laufdatenbereich;
    const auto scope = state_.getVariables(SCOPE_LOCAL);
    // A new number replaces the room still waiting and is not added to it; a missing or unreadable
    // one leaves it as it is.
    extraRoom_ = parseNumber(scope->getStringVariable(kVarPlatzDavor).value_or("")).value_or(extraRoom_);
    for (const Zeile& zeile : vorlage->zeilen) {
      std::optional<ContentLine> line = fill(zeile, *scope);
      if (!line) continue;
      // The first flowing line takes all the waiting room: with 2 of its own and 4 waiting it gets
      // 6, and the next line only its own. Static lines neither take it nor use it up.
      if (!zeile.istStatischeAusgabe) line->platzDavor += std::exchange(extraRoom_, 0);
      (zeile.istStatischeAusgabe ? content_.staticLines : flow).push_back(*std::move(line));
    }
  }

  /// The first alternative whose condition holds; null when there is none.
  const Vorlage* choose(const Formatvorlage& formatvorlage) {
    for (const auto& [bedingung, vorlage] : formatvorlage.alternativen) {
      if (!bedingung) return &vorlage;
      // Created only when its turn comes, so an unknown class behind a matching alternative goes
      // unnoticed.
      const auto predicate = classes_.create<FormatConditionalAssignmentPredicate>(bedingung->klassenname);
      predicate->setParameters(bedingung->settings);
      if (predicate->evaluate(&state_, formatvorlage.id)) return &vorlage;
    }
    return nullptr;
  }

  const PageDescription& description_;
  const AllocatorRegistry& classes_;
  FormatState& state_;
  BaseIntrusivePtr<FormatStateVariables> global_;
  BaseIntrusivePtr<DataSetServiceTaMoDataImpl> data_;
  std::vector<BaseIntrusivePtr<IteratorAttendant>> attendants_;
  std::vector<BaseIntrusivePtr<FormatFixationExternalClass>> fixations_;
  unsigned vordruckNr_ = 0;
  float extraRoom_ = 0;  // waits for the next flowing line, since the field that asked for it may be hidden
  Content content_;
};

}  // namespace

Content interpret(const PageDescription& description, const AllocatorRegistry& classes, FormatState& state) {
  return Interpreter(description, classes, state).run();
}

}  // namespace tamo::print2
