// Stand-ins for widget-kit calls not there yet (removed when they come).
#ifndef GK_DIALOG_REGISTER_KIT_SHIM_H
#define GK_DIALOG_REGISTER_KIT_SHIM_H
// Nothing here has an effect: the arguments are ignored, no element is created and no pointer is
// written through. The functions with a result give a constant, 0 except for the density field's
// 79. A caller's int or double behind a pointer therefore keeps its value and must have been set
// before the call.
inline void Commit_Display_Factors() {}
inline void Write_Back_Int_Mirrors(int) {}
inline void Release_Int_Mirrors() {}
inline void Release_Float_Limits() {}
inline void Draw_Button_Callback() {}
inline void Add_Button_Sheet_Entry(int, int, int, int, int, int, int*, int*) {}
inline void Drop_Button_Sheet_Entry() {}
inline int Kit_Hover_Active() { return 0; }

inline int Add_Small_Text_to_Kit_Area(int, int, const char*) { return 0; }
inline int Add_Text_to_Kit_Area(int, int, const char*, int) { return 0; }
inline int Add_Symbol_Label_to_Kit_Area(int, int, const char*, const char*, int*) { return 0; }
inline int Add_Scaled_Float_Field_to_Kit_Area(int, int, double*, double, int, int, int*) { return 0; }
inline int Add_Density_Field_to_Kit_Area(int, int, double*, int*) { return 79; }
inline int Add_Choice_to_Kit_Area(int, int, const char*, const int*, int, int, int*, int*) { return 0; }
inline int Add_Link_Text_to_Kit_Area(int, int, const char*, int, int*, int*) { return 0; }
#endif
