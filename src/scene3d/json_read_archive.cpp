// The read archive over a parsed rapidjson document.
//
// The value stack holds one frame per value being walked; the top frame is
// the current value. A frame's state: 0 not entered; 1 entered (an object
// whose members may be looked up, or an array whose current element is the
// frame above it); 2 an array whose elements are all read (or that is
// empty). Every read and every end pops its frame; popping back onto an
// entered array moves that array on to its next element, or to state 2
// after its last one.

#include "scene3d/json_read_archive.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

namespace {

enum FrameState { kNotEntered = 0, kEntered = 1, kExhausted = 2 };

}  // namespace

struct JsonReadArchive::Frame {
    const rapidjson::Value* value;
    int state;
    unsigned index;
};

struct JsonReadArchive::Impl {
    rapidjson::Document document;
    std::vector<Frame> stack;
};

JsonReadArchive::JsonReadArchive() = default;
JsonReadArchive::~JsonReadArchive() = default;

bool JsonReadArchive::parse(const char* text, JsonArchiveContext* context) {
    context_ = context;
    impl_ = std::make_unique<Impl>();
    // The iterative parser accepts and refuses exactly the texts of the
    // recursive one with the same error codes, but a deeply nested text
    // cannot exhaust the stack.
    impl_->document.Parse<rapidjson::kParseIterativeFlag>(text);
    if (impl_->document.HasParseError()) {
        failed_ = true;
        std::printf("JSON parse error: %s (%u)\n", rapidjson::GetParseError_En(impl_->document.GetParseError()),
                    static_cast<unsigned>(impl_->document.GetErrorOffset()));
        std::fflush(stdout);
        return false;
    }
    impl_->stack.push_back(Frame{&impl_->document, kNotEntered, 0});
    return true;
}

bool JsonReadArchive::isOpen(const KSVDraw3dBaseObject* obj) const {
    return std::find(open_.begin(), open_.end(), obj) != open_.end();
}

const JsonReadArchive::Frame* JsonReadArchive::top() const {
    if (!impl_ || impl_->stack.empty()) return nullptr;
    return &impl_->stack.back();
}

void JsonReadArchive::pop() {
    if (!impl_ || impl_->stack.empty()) {
        failed_ = true;
        return;
    }
    impl_->stack.pop_back();
    if (impl_->stack.empty()) return;
    Frame& parent = impl_->stack.back();
    if (!parent.value->IsArray()) return;
    if (parent.state != kEntered) {
        failed_ = true;
        return;
    }
    if (parent.index + 1 < parent.value->Size()) {
        ++parent.index;
        const rapidjson::Value* next = &(*parent.value)[parent.index];
        impl_->stack.push_back(Frame{next, kNotEntered, 0});
    } else {
        parent.state = kExhausted;
    }
}

bool JsonReadArchive::startObject() {
    if (failed_) return false;
    const Frame* f = top();
    if (!f || !f->value->IsObject() || f->state != kNotEntered) {
        failed_ = true;
        return false;
    }
    impl_->stack.back().state = kEntered;
    return true;
}

bool JsonReadArchive::member(const char* key) {
    if (failed_) return false;
    const Frame* f = top();
    if (!f || !f->value->IsObject() || f->state != kEntered) {
        failed_ = true;
        return false;
    }
    const rapidjson::Value name(rapidjson::StringRef(key, std::strlen(key)));
    auto it = f->value->FindMember(name);
    if (it == f->value->MemberEnd()) {
        failed_ = true;
        return false;
    }
    impl_->stack.push_back(Frame{&it->value, kNotEntered, 0});
    return true;
}

bool JsonReadArchive::hasMember(const char* key) const {
    if (failed_) return false;
    const Frame* f = top();
    if (!f || !f->value->IsObject() || f->state != kEntered) return false;
    const rapidjson::Value name(rapidjson::StringRef(key, std::strlen(key)));
    return f->value->FindMember(name) != f->value->MemberEnd();
}

bool JsonReadArchive::startArray(unsigned& count) {
    if (failed_) return false;
    const Frame* f = top();
    if (!f || !f->value->IsArray() || f->state != kNotEntered) {
        failed_ = true;
        return false;
    }
    Frame& frame = impl_->stack.back();
    count = frame.value->Size();
    if (count == 0) {
        frame.state = kExhausted;
        return true;
    }
    frame.state = kEntered;
    frame.index = 0;
    const rapidjson::Value* first = &(*frame.value)[0];
    impl_->stack.push_back(Frame{first, kNotEntered, 0});
    return true;
}

bool JsonReadArchive::endArray() {
    if (failed_) return false;
    const Frame* f = top();
    if (!f || !f->value->IsArray() || f->state != kExhausted) {
        failed_ = true;
        return false;
    }
    pop();
    return !failed_;
}

bool JsonReadArchive::endObject() {
    if (failed_) return false;
    const Frame* f = top();
    if (!f || !f->value->IsObject() || f->state != kEntered) {
        failed_ = true;
        return false;
    }
    pop();
    return !failed_;
}

// The current value when it may be read: present and not entered (an
// entered array's elements are being walked). Otherwise the archive fails.
const JsonReadArchive::Frame* JsonReadArchive::readable() {
    if (failed_) return nullptr;
    const Frame* f = top();
    if (!f || f->state != kNotEntered) {
        failed_ = true;
        return nullptr;
    }
    return f;
}

bool JsonReadArchive::readInt(int& value) {
    const Frame* f = readable();
    if (!f) return false;
    if (!f->value->IsInt()) return failRead();
    value = f->value->GetInt();
    pop();
    return !failed_;
}

bool JsonReadArchive::readUint(unsigned& value) {
    const Frame* f = readable();
    if (!f) return false;
    if (!f->value->IsUint()) return failRead();
    value = f->value->GetUint();
    pop();
    return !failed_;
}

bool JsonReadArchive::readDouble(double& value) {
    const Frame* f = readable();
    if (!f) return false;
    if (!f->value->IsNumber()) return failRead();
    value = f->value->GetDouble();
    pop();
    return !failed_;
}

bool JsonReadArchive::readString(std::string& value) {
    const Frame* f = readable();
    if (!f) return false;
    if (!f->value->IsString()) return failRead();
    value = std::string(f->value->GetString());
    pop();
    return !failed_;
}

bool JsonReadArchive::readBool(bool& value) {
    const Frame* f = readable();
    if (!f) return false;
    if (!f->value->IsBool()) return failRead();
    value = f->value->GetBool();
    pop();
    return !failed_;
}

namespace {

// Reads the current array into n values of T by the array rule: the n
// values are zeroed, the first n elements read into them, further elements
// read and dropped, missing ones leave 0; the array is ended.
template <typename T>
void Read_Fixed_Array(JsonReadArchive& ar, T* v, unsigned n, unsigned& count, bool (JsonReadArchive::*read)(T&)) {
    if (ar.failed()) return;
    for (unsigned i = 0; i < n; ++i) v[i] = T{};
    unsigned length = 0;
    if (!ar.startArray(length)) return;
    count = length;
    for (unsigned i = 0; i < length && !ar.failed(); ++i) {
        T dropped{};
        (ar.*read)(i < n ? v[i] : dropped);
    }
    ar.endArray();
}

}  // namespace

void jsonArchiverReadVec3(JsonReadArchive& ar, double v[3], unsigned& count) {
    Read_Fixed_Array(ar, v, 3u, count, &JsonReadArchive::readDouble);
}

void jsonArchiverReadDoubles(JsonReadArchive& ar, double* v, unsigned& count) {
    Read_Fixed_Array(ar, v, count, count, &JsonReadArchive::readDouble);
}

void jsonArchiverReadInts(JsonReadArchive& ar, int* v, unsigned& count) {
    Read_Fixed_Array(ar, v, count, count, &JsonReadArchive::readInt);
}
