#include "linkrebaser.h"

#include "destination.h"
#include "pagesource.h"

#include <qpdf/QPDF.hh>

#include <set>
#include <string>

namespace pageengine
{
namespace
{

bool isName(QPDFObjectHandle value, const std::string& name)
{
    return value.isName() && value.getName() == name;
}

// Where a link keeps its destination: its own /Dest, or the /D of its GoTo
// action. Empty for any other annotation.
std::string destinationKeyOf(QPDFObjectHandle annotation)
{
    if (!annotation.isDictionary() || !isName(annotation.getKey("/Subtype"), "/Link"))
        return {};
    if (annotation.hasKey("/Dest"))
        return "/Dest";
    QPDFObjectHandle action = annotation.getKey("/A");
    if (action.isDictionary() && isName(action.getKey("/S"), "/GoTo"))
        return "/D";
    return {};
}

QPDFObjectHandle destinationHolder(QPDFObjectHandle annotation, const std::string& key)
{
    return key == "/Dest" ? annotation : annotation.getKey("/A");
}

std::optional<SourceDestination> targetOf(PageSource& source, QPDFObjectHandle dest)
{
    if (!dest.isName() && !dest.isString())
        return ReadExplicitDestination(dest);
    try {
        return source.namedDestinations().find(dest);
    } catch (const std::exception&) {
        return std::nullopt; // a damaged name tree: the name leads nowhere
    }
}

// Rebases the links of one copied page; returns the copies of those that go.
std::set<QPDFObjGen> rebasePage(QPDF& pdf, const CopiedPage& page, const FirstCopies* copies)
{
    std::set<QPDFObjGen> dropped;
    QPDFObjectHandle original = page.original;
    QPDFObjectHandle annotations = original.getKey("/Annots");
    if (!annotations.isArray())
        return dropped;
    for (QPDFObjectHandle annotation : annotations.aitems()) {
        // A direct annotation (which an annotation should not be) has no
        // copy to be found by; it stays as copied.
        if (!annotation.isIndirect())
            continue;
        const std::string key = destinationKeyOf(annotation);
        if (key.empty())
            continue;
        const std::optional<SourceDestination> target =
            targetOf(*page.source, destinationHolder(annotation, key).getKey(key));
        // Copied with its page already, so this finds that copy.
        QPDFObjectHandle copy = pdf.copyForeignObject(annotation);
        const auto targetCopy =
            target && copies ? copies->find(target->page) : FirstCopies::const_iterator();
        if (!target || !copies || targetCopy == copies->end()) {
            dropped.insert(copy.getObjGen());
            continue;
        }
        QPDFObjectHandle holder = destinationHolder(copy, key);
        if (holder.isDictionary())
            holder.replaceKey(key, DestinationArray(targetCopy->second, target->view));
    }
    return dropped;
}

} // namespace

void RebaseLinks(QPDF& pdf, const std::vector<CopiedPage>& pages,
                 const std::map<unsigned long long, FirstCopies>& firstCopies)
{
    for (const CopiedPage& page : pages) {
        QPDFObjectHandle original = page.original;
        if (!original.getKey("/Annots").isArray())
            continue;
        const auto found = firstCopies.find(page.source->pdf().getUniqueId());
        const std::set<QPDFObjGen> dropped =
            rebasePage(pdf, page, found == firstCopies.end() ? nullptr : &found->second);
        if (dropped.empty())
            continue;
        // A page copied twice may share its array with its other copy: this
        // page gets an array of its own.
        QPDFObjectHandle copy = page.copy;
        QPDFObjectHandle annotations = copy.getKey("/Annots");
        if (!annotations.isArray())
            continue;
        std::vector<QPDFObjectHandle> kept;
        for (QPDFObjectHandle annotation : annotations.aitems())
            if (!annotation.isIndirect() || dropped.count(annotation.getObjGen()) == 0)
                kept.push_back(annotation);
        copy.replaceKey("/Annots", QPDFObjectHandle::newArray(kept));
    }
}

} // namespace pageengine
