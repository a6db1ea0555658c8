/*
 * Keeps named values in the order their keys first came and turns them into an XML file and back.
 * Saving copies the entries into two transient lists, builds the full text from those lists and
 * only then goes to the disk. Loading runs the other way: file text, parsed document, listed
 * types, entries, and last the private store. Converting a value is left to its SaveValueType; a
 * SaveValueError from there gains the key on its way up and leaves as a SaveDataError with the
 * path.
 */
#include "game/core/SaveData.h"

#include <tinyxml2.h>

#include <algorithm>

#include "engine/storage/DataPaths.h"
#include "engine/storage/Files.h"
#include "game/core/SaveXml.h"

namespace fs = std::filesystem;
using tinyxml2::XMLElement;

namespace {

constexpr const char* kFileDoesNotExist = "File does not exist!";

// Empties the lists that exist only while a file is written, however the writing ends.
class TransientLists {
public:
    explicit TransientLists(SaveData& store) : store_(store) {}
    // Runs on a throw as well, so a failed save leaves no stale entries for the next one to append
    // to.
    ~TransientLists() {
        store_.serializedTypes.clear();
        store_.serializedData.clear();
    }
    TransientLists(const TransientLists&) = delete;
    TransientLists& operator=(const TransientLists&) = delete;

private:
    SaveData& store_;
};

// Reads the transient lists, not the private entries, so Save must fill them first.
std::string XmlDocument(const SaveData& store) {
    auto document = SaveXml::NewWritingDocument();
    document->InsertEndChild(document->NewDeclaration());
    // NewElement only allocates from the document, which owns the element; it joins the tree with
    // InsertEndChild.
    XMLElement& root = *document->NewElement("SaveData");
    document->InsertEndChild(&root);
    SaveXml::SetText(*root.InsertNewChildElement("fileName"), store.fileName);
    XMLElement& types = *root.InsertNewChildElement("serializedTypes");
    for (const std::string& name : store.serializedTypes)
        SaveXml::SetText(*types.InsertNewChildElement("string"), name);
    XMLElement& data = *root.InsertNewChildElement("serializedData");
    for (const SaveData::DataContainer& entry : store.serializedData) {
        XMLElement& container = *data.InsertNewChildElement("DataContainer");
        // The catch sits inside the loop because the key that belongs in the message is known only
        // here.
        try {
            SaveXml::SetText(*container.InsertNewChildElement("key"), entry.key);
            XMLElement& value = *container.InsertNewChildElement("value");
            SaveXml::SetAttribute(value, "type", entry.value.type->name());
            entry.value.type->Write(entry.value.value, value);
        } catch (const SaveValueError& e) {
            throw SaveValueError(engine::Format("the value under {0}: {1}", SaveXml::Quoted(entry.key), e.what()));
        }
    }
    tinyxml2::XMLPrinter printer;
    document->Print(&printer);
    // CStr points into the printer's buffer, which dies with the printer; the std::string return
    // value copies it in time.
    return printer.CStr();
}

// A fault of the file at `path`.
[[noreturn]] void Fail(const fs::path& path, const std::string& what) {
    throw SaveDataError(engine::Format("{0}: {1}", path.string(), what));
}

std::string ReadFile(const fs::path& path) {
    std::error_code error;
    // The extension is compared exactly, so "a.UML" is refused like a missing file. The error_code
    // overload keeps is_directory from throwing.
    if (path.extension() != SaveData::extension || fs::is_directory(path, error))
        throw SaveDataError(kFileDoesNotExist);
    engine::Files::Problem problem;
    std::optional<std::string> text = engine::Files::TryReadText(path, SaveData::kMaxFileBytes, problem);
    // Asked before the general case: an absent file gets the fixed message, other failures the
    // reason TryReadText gave.
    if (problem.missing) throw SaveDataError(kFileDoesNotExist);
    if (!text) throw SaveDataError(problem.reason);
    return std::move(*text);
}

// The types the file lists, each from the closed list.
std::vector<const SaveValueType*> ListedTypes(const fs::path& path, const XMLElement& root) {
    std::vector<const SaveValueType*> listed;
    const XMLElement* types = root.FirstChildElement("serializedTypes");
    // Without the element the list is empty, which is enough for a file holding primitives alone.
    if (!types) return listed;
    for (const XMLElement* name = types->FirstChildElement(); name; name = name->NextSiblingElement()) {
        std::string text = SaveXml::Text(*name);
        const SaveValueType* type = SaveValueType::Find(text);
        // Fails the load even when no entry uses the type.
        if (!type) Fail(path, engine::Format("serializedTypes names the unknown type {0}", SaveXml::Quoted(text)));
        listed.push_back(type);
    }
    return listed;
}

[[noreturn]] void FailEntry(const fs::path& path, int number, const std::string& what) {
    Fail(path, engine::Format("entry {0}: {1}", number, what));
}

// Checks from the outside in, so an error names as much as is known by then: first the entry's
// number, counted from 1, later the quoted key too.
SaveData::DataContainer ReadEntry(const fs::path& path, const XMLElement& container, int number,
                                  const std::vector<const SaveValueType*>& listed) {
    if (std::string_view(container.Name()) != "DataContainer") FailEntry(path, number, "not a DataContainer");
    const XMLElement* key = container.FirstChildElement("key");
    if (!key) FailEntry(path, number, "no key");
    std::string keyText = SaveXml::Text(*key);
    std::string quotedKey = SaveXml::Quoted(keyText);
    const XMLElement* value = container.FirstChildElement("value");
    if (!value) FailEntry(path, number, "no value under " + quotedKey);
    const char* typeName = value->Attribute("type");
    if (!typeName) FailEntry(path, number, engine::Format("the value under {0} names no type", quotedKey));
    const SaveValueType* type = SaveValueType::Find(typeName);
    if (!type)
        FailEntry(path, number,
                  engine::Format("the value under {0} is of the unknown type {1}", quotedKey, SaveXml::Quoted(typeName)));
    // Pointers can be compared because the registry keeps one object per type. An int passes
    // unlisted; a string or an engine.Vector3 must be in the list.
    if (!type->primitive() && std::ranges::find(listed, type) == listed.end())
        FailEntry(path, number,
                  engine::Format("the value under {0} is of type {1}, which serializedTypes does not list", quotedKey, type->name()));
    try {
        return {keyText, {type, type->Read(*value)}};
    } catch (const SaveValueError& e) {
        FailEntry(path, number, engine::Format("the value under {0}: {1}", quotedKey, e.what()));
    }
}

} // namespace

void SaveData::RefuseNull(const std::string& key) {
    throw SaveDataError(engine::Format("Cannot store a null under \"{0}\"", key));
}

// The index holds positions, not pointers: appending may move the entries in memory, but a place
// never changes since nothing is removed. Storing A, B, then A again rewrites place 0 and leaves B
// at 1.
void SaveData::Store(const std::string& key, SaveValue value) {
    if (auto found = _index.find(key); found != _index.end()) {
        _data[found->second].value = std::move(value);
        return;
    }
    // Taken before the append, the size is the place the new entry is about to get.
    _index.emplace(key, _data.size());
    _data.emplace_back(key, std::move(value));
}

// The pointer is good only until a new key is stored, which may reallocate _data.
const SaveValue* SaveData::Find(const std::string& key) const {
    auto found = _index.find(key);
    return found == _index.end() ? nullptr : &_data[found->second].value;
}

fs::path SaveData::StreamingAssetsPath() { return engine::DataPaths::persistentDataPath() / "StreamingAssets"; }

void SaveData::Save() {
    // Both forms must pass before the folder is made, so a refused name leaves nothing on the
    // disk.
    if (!engine::Files::IsSafeFileName(fileName) || !engine::Files::IsSafeFileName(fileName + extension))
        throw SaveDataError(engine::Format("Cannot save {0}: not a file name", SaveXml::Quoted(fileName)));
    fs::path folder = StreamingAssetsPath();
    std::string why;
    if (!engine::Files::TryEnsureDirectory(folder, why)) throw SaveDataError(why);
    Save(folder / (fileName + extension));
}

void SaveData::Save(const fs::path& path) {
    TransientLists transient(*this);
    for (const DataContainer& entry : _data) {
        const std::string& name = entry.value.type->name();
        // Two strings and a Vector3 give the list "string", "engine.Vector3", in order of first
        // appearance. Primitives are left out, and ReadEntry accepts them unlisted.
        if (!entry.value.type->primitive() && std::ranges::find(serializedTypes, name) == serializedTypes.end())
            serializedTypes.push_back(name);
        serializedData.push_back(entry);
    }
    // Built completely in memory, so a value that cannot be written throws before an existing file
    // is touched.
    std::string text;
    try {
        text = XmlDocument(*this);
    } catch (const SaveValueError& e) {
        throw SaveDataError(engine::Format("Cannot write {0}: {1}", path.string(), e.what()));
    }
    std::string why;
    // Asked first because it supplies a reason for the exception; the write below only tells
    // success from failure.
    if (!engine::Files::CheckWritable(path, why))
        throw SaveDataError(engine::Format("Cannot write {0}: {1}", path.string(), why));
    // The reason is logged by the write itself.
    if (!engine::Files::WriteTextAtomic(path, text))
        throw SaveDataError(engine::Format("Cannot write {0}", path.string()));
}

SaveData SaveData::Load(const fs::path& path) {
    std::string text = ReadFile(path);
    // Runs of spaces inside a text stay as stored; collapsing them would change saved strings.
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS)
        Fail(path, engine::Format("not a readable XML file ({0} at line {1})", document.ErrorName(),
                                  document.ErrorLineNum()));
    const XMLElement* root = document.RootElement();
    if (!root || std::string_view(root->Name()) != "SaveData") Fail(path, "no SaveData element at its root");

    const XMLElement* fileName = root->FirstChildElement("fileName");
    SaveData store(fileName ? SaveXml::Text(*fileName) : kDefaultFileName);
    std::vector<const SaveValueType*> listed = ListedTypes(path, *root);
    for (const SaveValueType* type : listed) store.serializedTypes.push_back(type->name());
    if (const XMLElement* data = root->FirstChildElement("serializedData")) {
        int number = 1;
        for (const XMLElement* entry = data->FirstChildElement(); entry;
             entry = entry->NextSiblingElement(), ++number)
            store.serializedData.push_back(ReadEntry(path, *entry, number, listed));
    }
    // Goes straight to Store, since ReadEntry has already matched the types. When a key occurs
    // twice in the file, the later value wins but keeps the earlier place.
    for (DataContainer& entry : store.serializedData) store.Store(entry.key, std::move(entry.value));
    // The values have been moved out, so the lists must not travel on with the returned store. On
    // a throw the whole local store is dropped instead.
    store.serializedTypes.clear();
    store.serializedData.clear();
    return store;
}
