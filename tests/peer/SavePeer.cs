// The .NET side of the save-file tests: reads and writes save files with the platform's BinaryFormatter
// and converts the record to and from the same JSON as nanolink-save.
//   write JSON FILE [plain|before-events|with-extra]   the JSON's record into FILE
//   read FILE JSON                                       FILE's record as JSON
//   compare A.json B.json                                exit 0 when both hold equal records
using System;
using System.Collections;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Linq;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

// Saves the variant shapes under the class name the game reads.
class VariantBinder : SerializationBinder {
    public override Type BindToType(string assemblyName, string typeName) { return null; }
    public override void BindToName(Type type, out string assemblyName, out string typeName) {
        assemblyName = null;
        typeName = null;
        if (type == typeof(UserDataBeforeEvents) || type == typeof(UserDataWithExtra)) typeName = "UserData";
    }
}

static class Json {
    // Parsed JSON: Dictionary<string, object>, List<object>, string, bool, null, or a number kept as text.
    public class Number {
        public string text;
    }

    public static object Parse(string s) {
        int i = 0;
        object value = Value(s, ref i);
        Space(s, ref i);
        if (i != s.Length) throw new FormatException("JSON: text after the value at " + i);
        return value;
    }

    static void Space(string s, ref int i) {
        while (i < s.Length && char.IsWhiteSpace(s[i])) i++;
    }

    static object Value(string s, ref int i) {
        Space(s, ref i);
        if (i >= s.Length) throw new FormatException("JSON: ends early");
        char c = s[i];
        if (c == '{') {
            var d = new Dictionary<string, object>();
            i++;
            Space(s, ref i);
            if (s[i] == '}') { i++; return d; }
            for (;;) {
                Space(s, ref i);
                string key = Str(s, ref i);
                Space(s, ref i);
                if (s[i++] != ':') throw new FormatException("JSON: ':' expected at " + i);
                d[key] = Value(s, ref i);
                Space(s, ref i);
                if (s[i] == ',') { i++; continue; }
                if (s[i] == '}') { i++; return d; }
                throw new FormatException("JSON: ',' or '}' expected at " + i);
            }
        }
        if (c == '[') {
            var l = new List<object>();
            i++;
            Space(s, ref i);
            if (s[i] == ']') { i++; return l; }
            for (;;) {
                l.Add(Value(s, ref i));
                Space(s, ref i);
                if (s[i] == ',') { i++; continue; }
                if (s[i] == ']') { i++; return l; }
                throw new FormatException("JSON: ',' or ']' expected at " + i);
            }
        }
        if (c == '"') return Str(s, ref i);
        if (s.Substring(i).StartsWith("true")) { i += 4; return true; }
        if (s.Substring(i).StartsWith("false")) { i += 5; return false; }
        if (s.Substring(i).StartsWith("null")) { i += 4; return null; }
        int start = i;
        while (i < s.Length && "+-0123456789.eE".IndexOf(s[i]) >= 0) i++;
        if (i == start) throw new FormatException("JSON: unexpected '" + c + "' at " + i);
        return new Number { text = s.Substring(start, i - start) };
    }

    static string Str(string s, ref int i) {
        if (s[i++] != '"') throw new FormatException("JSON: string expected at " + i);
        var b = new StringBuilder();
        for (;;) {
            char c = s[i++];
            if (c == '"') return b.ToString();
            if (c != '\\') { b.Append(c); continue; }
            char e = s[i++];
            switch (e) {
                case 'n': b.Append('\n'); break;
                case 't': b.Append('\t'); break;
                case 'r': b.Append('\r'); break;
                case 'b': b.Append('\b'); break;
                case 'f': b.Append('\f'); break;
                case 'u': b.Append((char)Convert.ToInt32(s.Substring(i, 4), 16)); i += 4; break;
                default: b.Append(e); break;
            }
        }
    }

    public static void Write(StringBuilder b, object value) {
        if (value == null) { b.Append("null"); return; }
        if (value is string) {
            b.Append('"');
            foreach (char c in (string)value) {
                if (c == '"') b.Append("\\\"");
                else if (c == '\\') b.Append("\\\\");
                else if (c < 0x20) b.Append("\\u").Append(((int)c).ToString("x4"));
                else b.Append(c);
            }
            b.Append('"');
            return;
        }
        if (value is bool) { b.Append((bool)value ? "true" : "false"); return; }
        if (value is int) { b.Append(((int)value).ToString(CultureInfo.InvariantCulture)); return; }
        if (value is float) { b.Append(((float)value).ToString("R", CultureInfo.InvariantCulture)); return; }
        if (value.GetType().IsEnum) { b.Append(Convert.ToInt32(value).ToString(CultureInfo.InvariantCulture)); return; }
        if (value is IList) {
            b.Append('[');
            bool first = true;
            foreach (object item in (IList)value) {
                if (!first) b.Append(',');
                first = false;
                Write(b, item);
            }
            b.Append(']');
            return;
        }
        b.Append('{');
        bool firstField = true;
        foreach (FieldInfo f in Fields(value.GetType())) {
            if (!firstField) b.Append(',');
            firstField = false;
            Write(b, f.Name);
            b.Append(':');
            Write(b, f.GetValue(value));
        }
        b.Append('}');
    }

    // The saved fields in declaration order.
    public static IEnumerable<FieldInfo> Fields(Type t) {
        return t.GetFields(BindingFlags.Public | BindingFlags.Instance)
            .Where(f => !f.IsNotSerialized)
            .OrderBy(f => f.MetadataToken);
    }

    // Builds a record as the binary reader does: no constructor runs, absent members stay zero.
    public static object ToRecord(object json, Type t) {
        if (json == null) return t.IsValueType ? Activator.CreateInstance(t) : null;
        if (t == typeof(string)) return string.Intern((string)json);
        if (t == typeof(bool)) return (bool)json;
        if (t == typeof(int)) return int.Parse(((Number)json).text, CultureInfo.InvariantCulture);
        if (t == typeof(float)) return float.Parse(((Number)json).text, CultureInfo.InvariantCulture);
        if (t.IsEnum) return Enum.ToObject(t, int.Parse(((Number)json).text, CultureInfo.InvariantCulture));
        if (t.IsGenericType && t.GetGenericTypeDefinition() == typeof(List<>)) {
            var list = (IList)Activator.CreateInstance(t);
            Type element = t.GetGenericArguments()[0];
            foreach (object item in (List<object>)json) list.Add(ToRecord(item, element));
            return list;
        }
        object record = FormatterServices.GetUninitializedObject(t);
        var members = (Dictionary<string, object>)json;
        foreach (FieldInfo f in Fields(t))
            if (members.ContainsKey(f.Name)) f.SetValue(record, ToRecord(members[f.Name], f.FieldType));
        return record;
    }

    // The first difference between two records, or null.
    public static string Difference(object a, object b, string path) {
        if (a == null || b == null) return a == b ? null : path + ": " + Show(a) + " vs " + Show(b);
        if (a is IList) {
            var la = (IList)a;
            var lb = (IList)b;
            if (la.Count != lb.Count) return path + ": " + la.Count + " items vs " + lb.Count;
            for (int i = 0; i < la.Count; i++) {
                string d = Difference(la[i], lb[i], path + "[" + i + "]");
                if (d != null) return d;
            }
            return null;
        }
        if (a is string || a.GetType().IsPrimitive || a.GetType().IsEnum)
            return a.Equals(b) ? null : path + ": " + Show(a) + " vs " + Show(b);
        foreach (FieldInfo f in Fields(a.GetType())) {
            string d = Difference(f.GetValue(a), f.GetValue(b), path + "." + f.Name);
            if (d != null) return d;
        }
        return null;
    }

    static string Show(object o) {
        var b = new StringBuilder();
        Write(b, o);
        return b.ToString();
    }
}

static class SavePeer {
    static UserData ReadJson(string path) {
        return (UserData)Json.ToRecord(Json.Parse(File.ReadAllText(path, Encoding.UTF8)), typeof(UserData));
    }

    static int Main(string[] args) {
        try {
            if (args.Length >= 3 && args[0] == "write") {
                string shape = args.Length > 3 ? args[3] : "plain";
                Type type = shape == "before-events" ? typeof(UserDataBeforeEvents)
                          : shape == "with-extra" ? typeof(UserDataWithExtra)
                          : typeof(UserData);
                object record = Json.ToRecord(Json.Parse(File.ReadAllText(args[1], Encoding.UTF8)), type);
                var formatter = new BinaryFormatter();
                if (type != typeof(UserData)) formatter.Binder = new VariantBinder();
                using (var stream = File.Create(args[2])) formatter.Serialize(stream, record);
                return 0;
            }
            if (args.Length == 3 && args[0] == "read") {
                object record;
                using (var stream = File.OpenRead(args[1])) record = new BinaryFormatter().Deserialize(stream);
                var b = new StringBuilder();
                Json.Write(b, (UserData)record);
                File.WriteAllText(args[2], b.ToString() + "\n", new UTF8Encoding(false));
                return 0;
            }
            if (args.Length == 3 && args[0] == "compare") {
                string d = Json.Difference(ReadJson(args[1]), ReadJson(args[2]), "UserData");
                if (d == null) return 0;
                Console.Error.WriteLine("records differ at " + d);
                return 1;
            }
            Console.Error.WriteLine("usage: write JSON FILE [plain|before-events|with-extra] | read FILE JSON | compare A B");
            return 2;
        } catch (Exception e) {
            Console.Error.WriteLine("save peer: " + e);
            return 1;
        }
    }
}
