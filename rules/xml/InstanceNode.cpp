#include "rules/xml/InstanceNode.h"

#include <stdexcept>

namespace queltorules_30_0 {
namespace {

std::pair<int, int> rang(const std::unique_ptr<InstanceNode>& knoten) {
  if (!knoten) throw std::invalid_argument("A passed pointer to InstanceNode is NULL.");
  return {knoten->getPosition(), knoten->getVorkommen()};
}

}  // namespace

bool InstanceNode::Ordnung::operator()(const std::unique_ptr<InstanceNode>& a,
                                       const std::unique_ptr<InstanceNode>& b) const {
  return rang(a) < rang(b);
}

InstanceNode& InstanceNode::fuegeKindHinzu(std::unique_ptr<InstanceNode> kind) {
  rang(kind);  // an empty set would take null without comparing it
  return **kinder_.insert(std::move(kind)).first;
}

std::string InstanceNode::getLokalerName() const {
  const auto trenner = name_.rfind(':');
  return trenner == std::string::npos ? std::string() : name_.substr(trenner + (istAttribut() ? 2 : 1));
}

std::string InstanceNode::getNamespaceUri() const {
  const auto anfang = name_.rfind('{');
  const auto ende = name_.rfind('}');
  return ende == std::string::npos || anfang > ende ? std::string() : name_.substr(anfang + 1, ende - anfang - 1);
}

bool InstanceNode::istAttribut() const {
  const auto trenner = name_.rfind(':');
  return trenner != std::string::npos && name_[trenner + 1] == '@';
}

}  // namespace queltorules_30_0
